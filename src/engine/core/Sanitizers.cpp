// What the leak checker needs in order to live with the graphics driver.

#ifdef __SANITIZE_ADDRESS__

/// The driver keeps a few allocations in its globals, which would count as leaks once it was unloaded.
extern "C" int dlclose(void*) { return 0; }

/// The checker guesses where a loaded library's thread-local storage ends, and crashes when the guess is wrong. Without
/// the guess it still scans that storage, as one of the loader's allocations.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
