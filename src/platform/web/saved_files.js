// The save folder (kSaveDir in browser_page.hpp) is kept in the browser's database, one entry a
// path, laid out as emscripten's IDBFS lays it out (database "/saves", store "FILE_DATA"), which
// earlier builds of the game used. It is read before the game starts. Each save is made at once on
// this window's copy of the folder; then, under a lock every window of the game takes, the
// database is read back (another window may have saved since), the save is made again on what it
// holds (platform/pending_saves.hpp) and the files this window changed are copied out. An entry
// is deleted from the database only when a save made again has removed its file (a day's post
// that the server has answered leaves the queue). An entry of no use (no bytes, not a file) counts as a damaged
// file: the defaults, and the next save replaces it. Where the browser keeps nothing (private
// windows, no room, a database that never answers) the game plays with the defaults all the same.
var trayrushSaves = {
  dir: '/saves',
  storeName: 'FILE_DATA',
  version: 21,
  // How long one step (the lock, opening, reading, copying out) may take before it counts as failed.
  waitMs: 5000,
  kept: false,
  db: null,
  busy: false,
  again: false,
  // Each file as the database holds it, as far as this window knows: only a file that differs from
  // it is copied out.
  known: {},
  said: {},
};

function trayrushSavesSay(text) {
  if (trayrushSaves.said[text]) return;
  trayrushSaves.said[text] = true;
  console.warn('Tray Rush: ' + text);
}

function trayrushSavesWhy(error) {
  return (error && (error.message || error.name)) || String(error);
}

function trayrushSavesUnavailable(why) {
  trayrushSaves.kept = false;
  trayrushSavesSay('this browser keeps no saved game (' + why + '); playing with the defaults');
}

// Calls `done(error, value)` once: with the first answer, or with an error once `what` has taken
// longer than the wait. A handler wrapped by `guard` that throws ends the step as a failure.
function trayrushSavesStep(what, done) {
  var step = {finished: false};
  var timer = setTimeout(function() {
    step.finish(new Error(what + ' did not answer within ' + trayrushSaves.waitMs / 1000 + ' s'));
  }, trayrushSaves.waitMs);
  step.finish = function(error, value) {
    if (step.finished) return;
    step.finished = true;
    clearTimeout(timer);
    done(error, value);
  };
  step.guard = function(handler) {
    return function(event) {
      try {
        handler(event);
      } catch (e) {
        step.finish(e);
      }
    };
  };
  step.failed = function(request, text) {
    return step.guard(function(event) {
      if (event && event.preventDefault) event.preventDefault();
      step.finish(request.error || new Error(text));
    });
  };
  return step;
}

// The next way into the database opens it afresh.
function trayrushSavesForget(db) {
  if (trayrushSaves.db === db) trayrushSaves.db = null;
}

function trayrushSavesOpen(done) {
  if (trayrushSaves.db) return done(null, trayrushSaves.db);
  var step = trayrushSavesStep('opening the browser\'s database', function(error, db) {
    if (!error) trayrushSaves.db = db;
    done(error, db);
  });
  var request = indexedDB.open(trayrushSaves.dir, trayrushSaves.version);
  request.onupgradeneeded = step.guard(function() {
    var db = request.result;
    var store = db.objectStoreNames.contains(trayrushSaves.storeName)
      ? request.transaction.objectStore(trayrushSaves.storeName)
      : db.createObjectStore(trayrushSaves.storeName);
    if (!store.indexNames.contains('timestamp')) {
      store.createIndex('timestamp', 'timestamp', {unique: false});
    }
  });
  request.onsuccess = step.guard(function() {
    var db = request.result;
    // An answer after the wait: the game already plays without it.
    if (step.finished) return db.close();
    db.onversionchange = function() {
      db.close();
      trayrushSavesForget(db);
    };
    db.onclose = function() {
      trayrushSavesForget(db);
    };
    step.finish(null, db);
  });
  request.onerror = step.failed(request, 'the browser\'s database cannot be opened');
}

// Every entry of the database, as {path, value}.
function trayrushSavesReadAll(db, done) {
  var step = trayrushSavesStep('reading the browser\'s database', done);
  var entries = [];
  var transaction = db.transaction([trayrushSaves.storeName], 'readonly');
  var cursor = transaction.objectStore(trayrushSaves.storeName).openCursor();
  cursor.onsuccess = step.guard(function() {
    var at = cursor.result;
    if (!at) return;
    entries.push({path: at.key, value: at.value});
    at.continue();
  });
  transaction.oncomplete = step.guard(function() {
    step.finish(null, entries);
  });
  transaction.onerror = step.failed(transaction, 'the browser\'s database cannot be read');
  transaction.onabort = step.failed(transaction, 'reading the browser\'s database was stopped');
}

// A folder, a file's bytes, or why the entry is of no use; null for an entry outside the folder.
function trayrushSavesEntry(path, value) {
  var dir = trayrushSaves.dir;
  if (typeof path !== 'string' || path.indexOf(dir + '/') !== 0) return null;
  var names = path.slice(dir.length + 1).split('/');
  if (names.some(function(n) { return n === '' || n === '.' || n === '..'; })) {
    return {bad: 'not a name in the folder'};
  }
  if (!value || typeof value !== 'object' || typeof value.mode !== 'number') return {bad: 'no mode'};
  if (FS.isDir(value.mode)) return {folder: true};
  if (!FS.isFile(value.mode)) return {bad: 'neither a file nor a folder'};
  var c = value.contents;
  if (c instanceof Uint8Array) return {bytes: c};
  if (ArrayBuffer.isView(c)) return {bytes: new Uint8Array(c.buffer, c.byteOffset, c.byteLength)};
  if (c instanceof ArrayBuffer) return {bytes: new Uint8Array(c)};
  if (Array.isArray(c) && c.every(function(b) { return b === (b & 255); })) return {bytes: Uint8Array.from(c)};
  return {bad: 'no contents'};
}

// The regular files of the folder, below it too.
function trayrushSavesFiles() {
  var files = [];
  var folders = [trayrushSaves.dir];
  while (folders.length) {
    var folder = folders.pop();
    FS.readdir(folder).forEach(function(name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      var mode = FS.lstat(path).mode;
      if (FS.isDir(mode)) folders.push(path);
      else if (FS.isFile(mode)) files.push(path);
    });
  }
  return files;
}

function trayrushSavesSame(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (var i = 0; i < a.length; ++i) {
    if (a[i] !== b[i]) return false;
  }
  return true;
}

// Makes the folder what the database holds: each file of use in it, and no other file.
function trayrushSavesTakeIn(entries) {
  var known = {};
  entries.sort(function(a, b) { return String(a.path) < String(b.path) ? -1 : 1; });
  entries.forEach(function(entry) {
    var what = trayrushSavesEntry(entry.path, entry.value);
    if (!what) return;
    try {
      if (what.bad) throw new Error(what.bad);
      if (what.folder) {
        FS.mkdirTree(entry.path);
        return;
      }
      FS.mkdirTree(entry.path.slice(0, entry.path.lastIndexOf('/')));
      FS.writeFile(entry.path, what.bytes);
      known[entry.path] = what.bytes.slice();
    } catch (e) {
      trayrushSavesSay('the saved entry ' + entry.path + ' is of no use (' + trayrushSavesWhy(e) +
                       '): the game takes it as a damaged file, and its next save replaces it');
    }
  });
  trayrushSavesFiles().forEach(function(path) {
    if (!known[path]) FS.unlink(path);
  });
  trayrushSaves.known = known;
}

// Puts every file that differs from what the database was last known to hold.
function trayrushSavesCopyOut(db, done) {
  var changed = trayrushSavesFiles().filter(function(path) {
    return !trayrushSavesSame(FS.readFile(path), trayrushSaves.known[path]);
  });
  // Read back just before, the folder held every file known: one missing now was removed by a save.
  var gone = Object.keys(trayrushSaves.known).filter(function(path) {
    try {
      FS.lstat(path);
      return false;
    } catch (e) {
      return true;
    }
  });
  if (!changed.length && !gone.length) return done(null);
  var step = trayrushSavesStep('copying into the browser\'s database', done);
  var transaction = db.transaction([trayrushSaves.storeName], 'readwrite');
  var copies = {};
  transaction.oncomplete = step.guard(function() {
    for (var path in copies) trayrushSaves.known[path] = copies[path];
    gone.forEach(function(path) { delete trayrushSaves.known[path]; });
    step.finish(null);
  });
  transaction.onerror = step.failed(transaction, 'the browser\'s database refused the copy');
  transaction.onabort = step.failed(transaction, 'the copy into the browser\'s database was stopped');
  step.guard(function() {
    try {
      var store = transaction.objectStore(trayrushSaves.storeName);
      changed.forEach(function(path) {
        var stat = FS.stat(path);
        var bytes = FS.readFile(path);
        store.put({timestamp: stat.mtime, mode: stat.mode, contents: bytes}, path);
        copies[path] = bytes;
      });
      gone.forEach(function(path) { store.delete(path); });
    } catch (e) {
      try {
        transaction.abort();
      } catch (ignored) {
        // Already ended: the copy failed all the same.
      }
      throw e;
    }
  })();
}

// Every window of the game takes turns at the database. A window that never lets go is waited
// for a while, then this one saves without the lock.
function trayrushSavesLocked(run) {
  var locks = typeof navigator !== 'undefined' && navigator.locks;
  if (!locks || !locks.request || typeof AbortController !== 'function') return run(function() {});
  var waiting = new AbortController();
  var timer = setTimeout(function() { waiting.abort(); }, trayrushSaves.waitMs);
  var granted = false;
  locks.request('trayrush-saves', {signal: waiting.signal}, function() {
    granted = true;
    clearTimeout(timer);
    return new Promise(function(release) { run(release); });
  }).catch(function(error) {
    if (granted) return;
    clearTimeout(timer);
    trayrushSavesSay('another window of the game keeps the saved game to itself (' +
                     trayrushSavesWhy(error) + '): saving without waiting for it');
    run(function() {});
  });
}

// One way into the database: the lock, reading back, the saves made again, copying out. However
// a step ends (an answer, a failure, a throw, no answer at all) the way ends, and a save still
// waiting is tried again by the next.
function trayrushSavesCycle() {
  trayrushSaves.busy = true;
  var ended = false;
  var release = null;
  function end(error) {
    if (ended) return;
    ended = true;
    if (error) {
      // A connection that failed once is not trusted again.
      if (trayrushSaves.db) {
        try {
          trayrushSaves.db.close();
        } catch (ignored) {
          // Closed already.
        }
        trayrushSavesForget(trayrushSaves.db);
      }
      trayrushSavesSay('the saved game could not be kept this time (' + trayrushSavesWhy(error) +
                       '); the next save tries again');
    }
    if (release) release();
    trayrushSaves.busy = false;
    if (trayrushSaves.again) {
      trayrushSaves.again = false;
      trayrushSavesCycle();
    }
  }
  function guarded(next) {
    return function(a, b) {
      if (ended) return;
      try {
        next(a, b);
      } catch (e) {
        end(e);
      }
    };
  }
  guarded(function() {
    trayrushSavesLocked(guarded(function(unlock) {
      release = unlock;
      trayrushSavesOpen(guarded(function(error, db) {
        if (error) return end(error);
        trayrushSavesReadAll(db, guarded(function(error, entries) {
          if (error) return end(error);
          trayrushSavesTakeIn(entries);
          var made = Module['_trayrush_redo_saves']();
          trayrushSavesCopyOut(db, guarded(function(error) {
            if (error) return end(error);
            Module['_trayrush_saves_landed'](made);
            end(null);
          }));
        }));
      }));
    }));
  })();
}

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  FS.mkdir(trayrushSaves.dir);
  if (typeof indexedDB === 'undefined' || !indexedDB) return trayrushSavesUnavailable('no IndexedDB');
  addRunDependency('trayrush-saves');
  var started = false;
  function ready(error) {
    if (started) return;
    started = true;
    if (error) trayrushSavesUnavailable(trayrushSavesWhy(error));
    else trayrushSaves.kept = true;
    removeRunDependency('trayrush-saves');
  }
  try {
    trayrushSavesOpen(function(error, db) {
      if (error) return ready(error);
      try {
        trayrushSavesReadAll(db, function(error, entries) {
          if (error) return ready(error);
          try {
            trayrushSavesTakeIn(entries);
          } catch (e) {
            return ready(e);
          }
          ready(null);
        });
      } catch (e) {
        ready(e);
      }
    });
  } catch (e) {
    ready(e);
  }
});

// Whether a save is still on its way into the database.
Module['trayrushSaving'] = function() {
  return trayrushSaves.busy || trayrushSaves.again;
};

// After every save (browser_page.hpp). One way at a time; a save meanwhile asks for one more.
Module['trayrushKeepSavedFiles'] = function() {
  // Nothing to make again where nothing is kept.
  if (!trayrushSaves.kept) return Module['_trayrush_saves_landed'](0x7fffffff);
  if (trayrushSaves.busy) {
    trayrushSaves.again = true;
    return;
  }
  trayrushSavesCycle();
};
