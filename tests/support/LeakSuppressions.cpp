// Fontconfig links its live data by offsets instead of pointers, so the leak checker takes all of it for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
