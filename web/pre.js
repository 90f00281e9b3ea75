// Runs inside the game's script before the program starts (linked with --pre-js).
//
// The per-user folder is the browser's persistent store (IndexedDB) mounted at /userdata.
// Its files are read in before main() runs, so the game's state starts from the saves.
// Without a store (some private windows) the game plays on with files kept in memory.
(function () {
  var USER_FOLDER = '/userdata';
  var steps = Module['preRun'] || [];
  if (typeof steps === 'function') steps = [steps];
  steps.push(function () {
    FS.mkdir(USER_FOLDER);
    FS.mount(IDBFS, {}, USER_FOLDER);
    addRunDependency('zf-user-folder');
    FS.syncfs(true, function (error) {
      if (error) console.log('[Files] the browser store could not be read (' + error + '); saves last until the page closes');
      removeRunDependency('zf-user-folder');
    });
  });
  Module['preRun'] = steps;
})();
