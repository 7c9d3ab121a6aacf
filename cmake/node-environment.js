// Programs run under node see the environment they were started with, as native programs do
// (emscripten otherwise gives them a fixed one of its own). A program linked for the browser
// keeps emscripten's.
if (typeof process === 'object' && process.env) {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    Object.assign(ENV, process.env);
  });
}
