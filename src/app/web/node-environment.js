// Under node the game sees the environment it was started with (the data
// folder's XDG_DATA_HOME and HOME, RAVELWICK_FONT), as the desktop game does,
// instead of the made-up one a page gets: what the process lacks stays unset.
if (typeof process === 'object' && process.env) {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'].forEach(function (name) { ENV[name] = undefined; });
    Object.assign(ENV, process.env);
  });
}
