// Runs inside the game's module, before main. The game reads everything
// relative to its working directory: here the data folder preloaded at
// /data. Progress goes where the game puts it on any system without
// XDG_DATA_HOME, $HOME/.local/share/tumbleford (HOME is /home/web_user in
// the page); that folder lives in the browser's IndexedDB, read before the
// game starts and written back after each save of the progress file, which
// ends with a rename into place. Header dumps stay in page memory.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var progressFolder = '/home/web_user/.local/share/tumbleford';
  FS.mkdirTree('/data');
  FS.chdir('/data');
  FS.mkdirTree(progressFolder);
  FS.mount(IDBFS, {}, progressFolder);

  // Only one write-back at a time; a save during one is written after it.
  var writing = false;
  var writeAgain = false;
  function writeBack() {
    if (writing) {
      writeAgain = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) err('Progress not kept in browser storage: ' + error);
      if (writeAgain) {
        writeAgain = false;
        writeBack();
      }
    });
  }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf(progressFolder + '/') === 0) writeBack();
  };

  addRunDependency('progress');
  FS.syncfs(true, function (error) {
    if (error) err('Progress not read from browser storage: ' + error);
    removeRunDependency('progress');
  });
});
