/* Preloaded into every process of the sanitizer run. Mesa's GLX loader
 * dlcloses the DRI driver (swrast_dri.so, llvmpipe) when the display closes;
 * the driver's static allocations, reachable until then through its own
 * globals, become unreachable the moment its pages are unmapped, and
 * LeakSanitizer reports them at exit as leaks from "<unknown module>", a
 * frame no suppression can name. Keeping the driver mapped leaves them
 * reachable, as they are in a normal run; every other library is closed as
 * usual, so leaks of ours still show. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <string.h>

int dlclose(void* handle) {
    static int (*realDlclose)(void*);
    if (realDlclose == NULL) realDlclose = (int (*)(void*))dlsym(RTLD_NEXT, "dlclose");
    struct link_map* map = NULL;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != NULL && strstr(map->l_name, "/dri/") != NULL) {
        return 0;
    }
    return realDlclose(handle);
}
