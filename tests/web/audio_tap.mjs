// Listens in on the page's Web Audio for the browser test, without help from the game: an
// init script wraps the browser's own AudioNode.connect and AudioBufferSourceNode.start, so
// that whatever reaches the speakers also feeds an analyser, and every started source is
// noted with the position it starts from.
export const AUDIO_TAP = () => {
  const tap = { contexts: [], starts: [] };
  window.zfTestAudioTap = tap;
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const context = this.context;
      if (!context.zfTestAnalyser) {
        context.zfTestAnalyser = context.createAnalyser();
        context.zfTestAnalyser.fftSize = 2048;
        tap.contexts.push(context);
      }
      connect.call(this, context.zfTestAnalyser);
    }
    return connect.call(this, target, ...rest);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when, offset, ...rest) {
    tap.starts.push({ offset: offset || 0, duration: this.buffer ? this.buffer.duration : 0 });
    return start.call(this, when, offset, ...rest);
  };
};

export function audioTap(page) {
  return page.evaluate(() => {
    const tap = window.zfTestAudioTap;
    return { contexts: tap.contexts.length, starts: tap.starts, state: tap.contexts.length ? tap.contexts[0].state : 'none' };
  });
}

// The loudest sample now reaching the speakers (0 when silent or without a context).
export function audioLevel(page) {
  return page.evaluate(() => {
    const context = window.zfTestAudioTap.contexts[0];
    if (!context) return 0;
    const samples = new Float32Array(context.zfTestAnalyser.fftSize);
    context.zfTestAnalyser.getFloatTimeDomainData(samples);
    return samples.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0);
  });
}
