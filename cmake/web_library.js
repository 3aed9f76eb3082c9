// SDL calls these JavaScript helpers from inline JavaScript, which cannot declare what it needs;
// emscripten's own SDL port pulls them in the same way.
mergeInto(LibraryManager.library, {
  trayrush_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  trayrush_sdl_helpers: function () {},
});
