// Linked into every program of a sanitizer build. Font configuration keeps its caches for the life of the process, and
// the leak checker would otherwise blame them on us at exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
