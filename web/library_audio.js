// Web Audio for the browser build (linked with --js-library), behind the engine's players.
//
// Sounds are files of the virtual file system, decoded by the browser (mp3, ogg, wav) into
// buffers. Each playing sound is a voice: a gain stage on the master output and, while it
// sounds, a buffer source. Pausing keeps the position and drops the source; resuming starts
// a new source from there. Browsers only let audio start after the player touched the page,
// so the context is made at the first tap or key; sounds started before that wait and begin
// then. Voices also wait for their sound to finish decoding.

var LibraryZfAudio = {
  $zfAudio: {
    supported: false,
    context: null,
    master: null,
    sounds: {},
    voices: {},
    lastSound: 0,
    lastVoice: 0,
    gestures: ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown', 'click'],

    // At a tap or key: make the context if there is none yet, and wake it if it sleeps.
    unlock: function () {
      if (!zfAudio.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        zfAudio.context = new Context();
        zfAudio.master = zfAudio.context.createGain();
        zfAudio.master.connect(zfAudio.context.destination);
        Object.keys(zfAudio.sounds).forEach(function (id) { zfAudio.decode(zfAudio.sounds[id]); });
        Object.keys(zfAudio.voices).forEach(function (id) { zfAudio.start(zfAudio.voices[id]); });
      }
      if (zfAudio.context.state === 'suspended') zfAudio.context.resume();
    },

    decode: function (sound) {
      if (!sound.bytes || sound.decoding) return;
      sound.decoding = true;
      var bytes = sound.bytes;
      sound.bytes = null;
      var done = false;
      function decoded(buffer) {
        if (done) return;
        done = true;
        sound.buffer = buffer;
        Object.keys(zfAudio.voices).forEach(function (id) {
          if (zfAudio.voices[id].sound === sound) zfAudio.start(zfAudio.voices[id]);
        });
      }
      function failed() {
        if (done) return;
        done = true;
        sound.failed = true;
        console.log('[Audio] could not load ' + sound.path + ': the browser cannot decode it');
        Object.keys(zfAudio.voices).forEach(function (id) {
          if (zfAudio.voices[id].sound === sound) zfAudio.voices[id].ended = true;
        });
      }
      // Older browsers only call back; newer ones also return a promise, whose rejection
      // is already reported through the callback.
      var promise = zfAudio.context.decodeAudioData(bytes.buffer, decoded, failed);
      if (promise && promise.catch) promise.catch(function () {});
    },

    // Starts the voice's source where its position stands, once it can sound.
    start: function (voice) {
      var context = zfAudio.context;
      if (voice.ended || voice.paused || voice.source || !context || !voice.sound.buffer) return;
      if (!voice.gain) {
        voice.gain = context.createGain();
        voice.gain.gain.value = voice.level;
        voice.gain.connect(zfAudio.master);
      }
      var source = context.createBufferSource();
      source.buffer = voice.sound.buffer;
      source.loop = voice.loop;
      source.connect(voice.gain);
      source.onended = function () {
        if (voice.source !== source) return;  // stopped for a pause or a stop
        voice.source = null;
        voice.ended = true;
      };
      voice.source = source;
      voice.startedAt = context.currentTime;
      source.start(0, voice.offset);
    },

    // Seconds into the sound.
    position: function (voice) {
      if (!voice.source) return voice.offset;
      var duration = voice.sound.buffer.duration;
      var at = voice.offset + (zfAudio.context.currentTime - voice.startedAt);
      return voice.loop ? at % duration : Math.min(at, duration);
    },

    silence: function (voice) {
      if (voice.source) {
        var source = voice.source;
        voice.source = null;
        source.onended = null;
        source.stop();
      }
    },

    forget: function (id) {
      var voice = zfAudio.voices[id];
      if (!voice) return;
      zfAudio.silence(voice);
      if (voice.gain) voice.gain.disconnect();
      delete zfAudio.voices[id];
    },
  },

  zf_audio_open__deps: ['$zfAudio'],
  zf_audio_open: function () {
    if (zfAudio.supported) return 1;
    if (!window.AudioContext && !window.webkitAudioContext) return 0;
    zfAudio.gestures.forEach(function (name) { document.addEventListener(name, zfAudio.unlock, true); });
    zfAudio.supported = true;
    return 1;
  },

  zf_audio_close__deps: ['$zfAudio'],
  zf_audio_close: function () {
    Object.keys(zfAudio.voices).forEach(zfAudio.forget);
    zfAudio.sounds = {};
  },

  zf_audio_load__deps: ['$zfAudio', '$FS'],
  zf_audio_load: function (path) {
    var name = UTF8ToString(path);
    var bytes;
    try {
      bytes = FS.readFile(name);
    } catch (e) {
      return 0;
    }
    var id = ++zfAudio.lastSound;
    var sound = { path: name, bytes: bytes, buffer: null, failed: false, decoding: false };
    zfAudio.sounds[id] = sound;
    if (zfAudio.context) zfAudio.decode(sound);
    return id;
  },

  zf_audio_free__deps: ['$zfAudio'],
  zf_audio_free: function (id) {
    delete zfAudio.sounds[id];  // voices hold their own reference to the sound
  },

  zf_voice_start__deps: ['$zfAudio'],
  zf_voice_start: function (soundId, loop, level) {
    var sound = zfAudio.sounds[soundId];
    if (!sound || sound.failed) return 0;
    var id = ++zfAudio.lastVoice;
    var voice = { sound: sound, loop: !!loop, level: level, gain: null, source: null,
                  startedAt: 0, offset: 0, paused: false, ended: false };
    zfAudio.voices[id] = voice;
    zfAudio.start(voice);
    return id;
  },

  zf_voice_stop__deps: ['$zfAudio'],
  zf_voice_stop: function (id) {
    zfAudio.forget(id);
  },

  zf_voice_set_paused__deps: ['$zfAudio'],
  zf_voice_set_paused: function (id, paused) {
    var voice = zfAudio.voices[id];
    if (!voice || voice.ended || voice.paused === !!paused) return;
    if (paused) {
      voice.offset = zfAudio.position(voice);
      zfAudio.silence(voice);
      voice.paused = true;
    } else {
      voice.paused = false;
      zfAudio.start(voice);
    }
  },

  zf_voice_set_gain__deps: ['$zfAudio'],
  zf_voice_set_gain: function (id, level) {
    var voice = zfAudio.voices[id];
    if (!voice) return;
    voice.level = level;
    if (voice.gain) voice.gain.gain.value = level;
  },

  zf_voice_active__deps: ['$zfAudio'],
  zf_voice_active: function (id) {
    var voice = zfAudio.voices[id];
    if (!voice) return 0;
    if (!voice.ended) return 1;
    zfAudio.forget(id);
    return 0;
  },
};

mergeInto(LibraryManager.library, LibraryZfAudio);
