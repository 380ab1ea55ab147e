// The tests never unload a library. The graphics driver is loaded with the first window and unloaded with the last,
// before the leak checker looks at what is left at exit; kept, its code can be named, so that the checker's
// suppressions (leaks.supp) can pass over leaks in the driver while every leak in ours still counts.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
