// Linked into sanitizer builds only. The graphics driver keeps a few blocks for the life of the process. Once it is
// unloaded they look like leaks of nobody's, so it stays loaded, and what it really loses is put down to it.

extern "C" int dlclose(void* /*library*/) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libEGL_mesa\nleak:_dri.so\n"; }
