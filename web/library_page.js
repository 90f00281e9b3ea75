// The page's side of the browser build (linked with --js-library): vibration, orientation,
// links, the back button, frame reports for the page and the persistent per-user folder.
// Console lines follow the game's own form, "[Part] text", through console.log.

var LibraryZfPage = {
  $zfPage: {
    backRequests: 0,
    watchingBack: false,
    firstFrameAt: 0,
    frameTimes: [],
    storeBusy: false,
    storeAgain: false,
  },

  zf_page_vibrate: function (milliseconds) {
    // Before the first tap browsers refuse (with a console complaint), so it is not asked.
    var activation = navigator.userActivation;
    if (!navigator.vibrate || (activation && !activation.hasBeenActive)) return;
    try { navigator.vibrate(milliseconds); } catch (e) { /* a browser without a motor */ }
  },

  zf_page_lock_portrait: function () {
    var orientation = window.screen && screen.orientation;
    if (!orientation || !orientation.lock) return;
    try {
      orientation.lock('portrait').catch(function () { /* allowed only in full screen on most phones */ });
    } catch (e) { /* an older browser that throws instead of rejecting */ }
  },

  zf_page_open_url: function (url) {
    var opened = window.open(UTF8ToString(url), '_blank');
    if (!opened) return 0;
    opened.opener = null;  // the opened page gets no handle on the game
    return 1;
  },

  zf_page_is_mobile: function () {
    if (/Android|iPhone|iPad|iPod|Mobile/i.test(navigator.userAgent)) return 1;
    var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    return coarse && navigator.maxTouchPoints > 0 ? 1 : 0;
  },

  // Browsers skip history entries that were made before the player touched the page, so
  // the entry that keeps the back button on the page is pushed at the first tap or key.
  zf_page_watch_back__deps: ['$zfPage'],
  zf_page_watch_back: function () {
    if (zfPage.watchingBack) return;
    zfPage.watchingBack = true;
    var gestures = ['pointerdown', 'keydown', 'touchend'];
    function pushEntry() {
      gestures.forEach(function (name) { document.removeEventListener(name, pushEntry, true); });
      history.pushState({ zfGame: true }, '');
    }
    gestures.forEach(function (name) { document.addEventListener(name, pushEntry, true); });
    window.addEventListener('popstate', function () {
      zfPage.backRequests++;
      history.pushState({ zfGame: true }, '');
    });
  },

  zf_page_take_back_requests__deps: ['$zfPage'],
  zf_page_take_back_requests: function () {
    var count = zfPage.backRequests;
    zfPage.backRequests = 0;
    return count;
  },

  // window.zfFrames counts drawn frames; window.zfFrameTimes keeps the last 600 frame times
  // in milliseconds; window.zfFirstFrameAt is when the first frame was drawn, counted from
  // the navigation.
  zf_page_frame_drawn__deps: ['$zfPage'],
  zf_page_frame_drawn: function (frame, milliseconds) {
    zfPage.frameTimes.push(milliseconds);
    if (zfPage.frameTimes.length > 600) zfPage.frameTimes.shift();
    window.zfFrames = frame;
    window.zfFrameTimes = zfPage.frameTimes;
    if (!zfPage.firstFrameAt) {
      zfPage.firstFrameAt = performance.now();
      window.zfFirstFrameAt = zfPage.firstFrameAt;
      if (Module['zfFirstFrame']) Module['zfFirstFrame']();
    }
  },

  zf_page_show_error: function (message) {
    var text = UTF8ToString(message);
    if (Module['zfShowError']) Module['zfShowError'](text);
    else console.log(text);
  },

  // Phones open their on-screen keyboard only for a focused text input, so while a text
  // field of the game has the focus a hidden input of the page holds it. What the keyboard
  // types there is collected for the next frame ("\b" and "\x7f" stand for the deletions)
  // and the input is set back to one placeholder character, which gives a deletion
  // something to delete. A real keyboard's keys stay key events: the game takes them on the
  // window and prevents their defaults, so they never reach the hidden input.
  $zfKeyboard: { input: null, wanted: false, focusAtTouchEnd: false, typed: [] },
  $zfKeyboardInput__deps: ['$zfKeyboard'],
  $zfKeyboardInput: function () {
    if (zfKeyboard.input) return zfKeyboard.input;
    var PLACEHOLDER = ' ';
    var input = document.createElement('input');
    input.type = 'text';
    input.id = 'zf-keyboard';
    ['autocomplete', 'autocorrect', 'autocapitalize'].forEach(function (name) { input.setAttribute(name, 'off'); });
    input.spellcheck = false;
    input.setAttribute('aria-hidden', 'true');
    // Invisible but not display:none (such inputs get no keyboard); 16 px keeps phones from zooming in.
    input.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
      'margin:0;font-size:16px;pointer-events:none;';
    function reset() {
      input.value = PLACEHOLDER;
      input.setSelectionRange(1, 1);
    }
    function take(text) {
      if (text) zfKeyboard.typed.push(text);
    }
    input.addEventListener('input', function (event) {
      if (event.isComposing) return;  // a word being composed arrives whole at compositionend
      var type = event.inputType || '';
      if (type === 'deleteContentBackward') take('\b');
      else if (type === 'deleteContentForward') take('\x7f');
      else take(input.value.indexOf(PLACEHOLDER) === 0 ? input.value.slice(1) : input.value);
      reset();
    });
    input.addEventListener('compositionend', function (event) {
      take(event.data);
      reset();
    });
    input.addEventListener('focus', function () { zfKeyboard.focusAtTouchEnd = false; reset(); });
    // Some phones focus an input (and open the keyboard) only from inside a touch handler:
    // the touch that asked for the keyboard gets a second try when it ends.
    document.addEventListener('touchend', function () {
      if (zfKeyboard.wanted && zfKeyboard.focusAtTouchEnd) input.focus({ preventScroll: true });
      zfKeyboard.focusAtTouchEnd = false;
    }, true);
    document.body.appendChild(input);
    zfKeyboard.input = input;
    return input;
  },

  zf_page_show_keyboard__deps: ['$zfKeyboard', '$zfKeyboardInput'],
  zf_page_show_keyboard: function (show) {
    var input = zfKeyboardInput();
    zfKeyboard.wanted = !!show;
    zfKeyboard.focusAtTouchEnd = !!show;
    if (show) input.focus({ preventScroll: true });
    else input.blur();
  },

  // Copies the keyboard's collected text into the buffer (as much as fits, whole pieces) and
  // returns its length in bytes; 0 when nothing is waiting.
  zf_page_take_typed__deps: ['$zfKeyboard'],
  zf_page_take_typed: function (buffer, size) {
    var text = '';
    while (zfKeyboard.typed.length && lengthBytesUTF8(text + zfKeyboard.typed[0]) < size) {
      text += zfKeyboard.typed.shift();
    }
    if (!text && zfKeyboard.typed.length) zfKeyboard.typed.shift();  // a piece too long for any buffer
    if (!text) return 0;
    stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text);
  },

  // One copy to IndexedDB at a time; writes made meanwhile are carried by one more copy.
  zf_page_persist_user_files__deps: ['$FS', '$zfPage'],
  zf_page_persist_user_files: function () {
    if (zfPage.storeBusy) {
      zfPage.storeAgain = true;
      return;
    }
    zfPage.storeBusy = true;
    FS.syncfs(false, function done(error) {
      if (error) console.log('[Files] could not save to the browser store: ' + error);
      if (zfPage.storeAgain) {
        zfPage.storeAgain = false;
        FS.syncfs(false, done);
        return;
      }
      zfPage.storeBusy = false;
    });
  },
};

mergeInto(LibraryManager.library, LibraryZfPage);
