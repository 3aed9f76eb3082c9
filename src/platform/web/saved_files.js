// The save folder (kSaveDir in browser_page.hpp) lives in the browser's database: it is read
// back before the game starts and copied out again after every save. Where the browser keeps
// nothing (private windows, no room left) the game plays with the defaults all the same.
var trayrushSaves = {dir: '/saves', kept: false, busy: false, again: false};

function trayrushSavesUnavailable(why) {
  trayrushSaves.kept = false;
  console.warn('Tray Rush: this browser keeps no saved game (' + why + '); playing with the defaults');
}

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  FS.mkdir(trayrushSaves.dir);
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, trayrushSaves.dir);
  } catch (e) {
    trayrushSavesUnavailable(e && e.message ? e.message : e);
    return;
  }
  addRunDependency('trayrush-saves');
  FS.syncfs(true, function(error) {
    if (error) {
      trayrushSavesUnavailable(error.message || error);
    } else {
      trayrushSaves.kept = true;
    }
    removeRunDependency('trayrush-saves');
  });
});

// Whether a copy is still on its way into the database.
Module['trayrushSaving'] = function() {
  return trayrushSaves.busy;
};

// One copy at a time; a save during a copy asks for one more after it.
Module['trayrushKeepSavedFiles'] = function() {
  if (!trayrushSaves.kept) return;
  if (trayrushSaves.busy) {
    trayrushSaves.again = true;
    return;
  }
  trayrushSaves.busy = true;
  FS.syncfs(false, function(error) {
    trayrushSaves.busy = false;
    if (error) console.warn('Tray Rush: the saved game could not be kept: ' + (error.message || error));
    if (trayrushSaves.again) {
      trayrushSaves.again = false;
      Module['trayrushKeepSavedFiles']();
    }
  });
};
