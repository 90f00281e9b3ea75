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
