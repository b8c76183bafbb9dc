// The page around the game: its options from the address, the data folder in
// the browser's lasting storage (IndexedDB), and the tab's comings and goings.
'use strict';

(function () {
  // The address's options the game takes, each to its command-line form:
  // ?autoplay=2 (the built-in player wins two streets), ?seed=1, ?lang=ja,
  // ?open=language. Anything else is ignored.
  function argumentsFromAddress(search) {
    const query = new URLSearchParams(search);
    const args = [];
    const autoplay = query.get('autoplay');
    if (autoplay !== null) args.push('--autoplay', '--streets', autoplay || '1');
    if (query.get('seed') !== null) args.push('--seed', query.get('seed'));
    if (query.get('lang') !== null) args.push('--language', query.get('lang'));
    if (query.get('open') !== null) args.push('--open', query.get('open'));
    return args;
  }

  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const lines = [];
  let keeping = false;
  let keepAgain = false;

  function show(text) {
    status.textContent = text;
    status.style.display = text ? 'flex' : 'none';
  }

  // Copies the data folder to IndexedDB; one copy at a time, the last asked
  // for always made.
  function keepData() {
    if (typeof FS === 'undefined') return;
    if (keeping) { keepAgain = true; return; }
    keeping = true;
    FS.syncfs(false, function (error) {
      keeping = false;
      if (error) console.error('ravelwick: keeping the save failed: ' + error);
      else window.ravelKept = (window.ravelKept || 0) + 1;
      if (keepAgain) { keepAgain = false; keepData(); }
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: argumentsFromAddress(window.location.search),
    print: function (text) { lines.push(text); console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { show(text ? 'Loading…' : ''); },
    preRun: [function () {
      // The save lives in IndexedDB: read it in before the game starts.
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('ravelwick-data');
      FS.syncfs(true, function (error) {
        if (error) console.error('ravelwick: reading the save failed: ' + error);
        Module.removeRunDependency('ravelwick-data');
      });
    }],
    onRuntimeInitialized: function () {
      show('');
      // Ask the browser not to clear the save when it runs short of space.
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    },
    ravelKeepData: keepData,
    ravelEnded: function (code) { window.ravelExit = code; },
    ravelLines: lines,
  };
  window.ravelArguments = argumentsFromAddress;

  // A hidden tab runs no frames: hand the game its pause now, and keep what it saved.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && Module._ravel_pump) Module._ravel_pump();
    if (document.hidden) keepData();
  });
  window.addEventListener('pagehide', keepData);
  // No pinch zoom and no page scrolling: the whole screen is the game's.
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  window.addEventListener('error', function (e) { show('The game stopped: ' + e.message); });
})();
