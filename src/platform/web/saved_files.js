// The save folder (kSaveDir in browser_page.hpp) lives in the browser's database: it is read
// back before the game starts and copied out again after every save. Where the browser keeps
// nothing (private windows, no room left) the game plays with the defaults all the same.
var trayrushSaves = {dir: '/saves', kept: false, busy: false, again: false, readers: [], behind: false};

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

// What waits for the copy under way: the saves made meanwhile go first, then the readers.
function trayrushSavesNext() {
  if (trayrushSaves.again) {
    trayrushSaves.again = false;
    Module['trayrushKeepSavedFiles']();
  } else if (trayrushSaves.readers.length) {
    Module['trayrushReadSavedFiles'](trayrushSaves.readers.shift());
  }
}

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
    // Until a copy lands again, the database is older than this tab's files.
    trayrushSaves.behind = Boolean(error);
    if (error) console.warn('Tray Rush: the saved game could not be kept: ' + (error.message || error));
    trayrushSavesNext();
  });
};

// Reads the files back from the database, then calls `done`. Another tab of the game may have
// saved meanwhile: each save reads the file before it writes its own keys, as on the desktop,
// so it must read what that tab left, not this tab's older copy. The caller keeps the game
// still until `done`, so that no save of its own comes in between.
Module['trayrushReadSavedFiles'] = function(done) {
  if (!trayrushSaves.kept || trayrushSaves.behind) return done();
  if (trayrushSaves.busy) {
    trayrushSaves.readers.push(done);
    return;
  }
  trayrushSaves.busy = true;
  FS.syncfs(true, function(error) {
    trayrushSaves.busy = false;
    if (error) console.warn('Tray Rush: the saved game could not be read back: ' + (error.message || error));
    done();
    trayrushSavesNext();
  });
};
