// Tests only, never linked into the program: an LD_PRELOAD library that
// makes Mesa's EGL look like a vendor EGL by hiding extensions.
//   KORDANE_TEST_HIDE_EGL  words removed from every EGL_EXTENSIONS string
//                          (client, display and device strings)
//   KORDANE_TEST_ADD_EGL   words added to the client string when missing
// Both take names separated by spaces or commas.
//
// libepoxy loads eglQueryString with dlsym(libEGL handle, ...) and extension
// functions through eglGetProcAddress, and dlsym on a handle never looks at
// preloaded objects. So dlsym itself is replaced: when it would hand out
// libEGL's eglQueryString or eglGetProcAddress it hands out ours instead.
// The same functions are exported for callers linked to libEGL directly.
#define _GNU_SOURCE
#define EGL_EGLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>

typedef void* (*DlsymFn)(void*, const char*);
typedef const char* (*QueryStringFn)(EGLDisplay, EGLint);
typedef __eglMustCastToProperFunctionPointerType (*GetProcFn)(const char*);
typedef const char* (*DeviceStringFn)(EGLDeviceEXT, EGLint);

static DlsymFn real_dlsym(void) {
    static DlsymFn fn;
    DlsymFn f = __atomic_load_n(&fn, __ATOMIC_ACQUIRE);
    if (f == NULL) {
        f = (DlsymFn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
        if (f == NULL) f = (DlsymFn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
        if (f == NULL) abort();
        __atomic_store_n(&fn, f, __ATOMIC_RELEASE);
    }
    return f;
}

// libEGL's own functions. Looking them up may load libEGL, whose start-up
// may call dlsym again; that inner call gets the plain answer.
static QueryStringFn egl_query_string;
static GetProcFn egl_get_proc;
static DeviceStringFn egl_device_string;
static __thread int resolving;

static void resolve_egl(void) {
    if (__atomic_load_n(&egl_get_proc, __ATOMIC_ACQUIRE) != NULL || resolving) return;
    resolving = 1;
    void* lib = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL);  // stays open
    if (lib != NULL) {
        __atomic_store_n(&egl_query_string, (QueryStringFn)real_dlsym()(lib, "eglQueryString"), __ATOMIC_RELEASE);
        __atomic_store_n(&egl_get_proc, (GetProcFn)real_dlsym()(lib, "eglGetProcAddress"), __ATOMIC_RELEASE);
    }
    resolving = 0;
}

// Filtered strings are kept for the life of the process, since callers keep
// the pointers. The input text is kept too: the same address may later hold
// another string.
struct Filtered {
    const char* input;
    char* input_copy;
    int client;
    const char* output;
    struct Filtered* next;
};
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static struct Filtered* cache;
static char* hide_words;  // " a b c ", or NULL for none
static char* add_words;
static int words_read;

static char* read_words(const char* name) {
    const char* value = getenv(name);
    if (value == NULL) return NULL;
    char* out = malloc(strlen(value) + 3);
    char* p = out;
    *p++ = ' ';
    for (const char* s = value; *s != '\0';) {
        size_t n = strcspn(s, " ,\t\n");
        if (n > 0) {
            memcpy(p, s, n);
            p += n;
            *p++ = ' ';
        }
        s += n;
        s += strspn(s, " ,\t\n");
    }
    *p = '\0';
    if (p == out + 1) {
        free(out);
        return NULL;
    }
    return out;
}

// Whole words only: EGL_EXT_device_query is not EGL_EXT_device_query_name.
static int has_word(const char* text, const char* word, size_t n) {
    if (text == NULL) return 0;
    for (const char* s = text; *s != '\0';) {
        s += strspn(s, " ");
        size_t m = strcspn(s, " ");
        if (m == n && memcmp(s, word, n) == 0) return 1;
        s += m;
    }
    return 0;
}

static const char* build(const char* input, int client) {
    size_t cap = strlen(input) + (client && add_words ? strlen(add_words) : 0) + 1;
    char* out = malloc(cap);
    char* p = out;
    int changed = 0;
    for (const char* s = input; *s != '\0';) {
        s += strspn(s, " ");
        size_t n = strcspn(s, " ");
        if (n == 0) break;
        if (has_word(hide_words, s, n)) {
            changed = 1;
        } else {
            if (p != out) *p++ = ' ';
            memcpy(p, s, n);
            p += n;
        }
        s += n;
    }
    if (client && add_words != NULL) {
        for (const char* s = add_words + 1; *s != '\0';) {
            size_t n = strcspn(s, " ");
            if (!has_word(input, s, n)) {
                changed = 1;
                if (p != out) *p++ = ' ';
                memcpy(p, s, n);
                p += n;
            }
            s += n + 1;
        }
    }
    *p = '\0';
    if (!changed) {
        free(out);
        return input;  // untouched strings keep their own address
    }
    return out;
}

static const char* filter(const char* input, int client) {
    if (input == NULL) return NULL;
    pthread_mutex_lock(&lock);
    if (!words_read) {
        hide_words = read_words("KORDANE_TEST_HIDE_EGL");
        add_words = read_words("KORDANE_TEST_ADD_EGL");
        words_read = 1;
    }
    const char* output = input;
    if (hide_words != NULL || (client && add_words != NULL)) {
        struct Filtered* f = cache;
        while (f != NULL && !(f->input == input && f->client == client && strcmp(f->input_copy, input) == 0))
            f = f->next;
        if (f == NULL) {
            f = malloc(sizeof(*f));
            f->input = input;
            f->input_copy = strdup(input);
            f->client = client;
            f->output = build(input, client);
            f->next = cache;
            cache = f;
        }
        output = f->output;
    }
    pthread_mutex_unlock(&lock);
    return output;
}

const char* eglQueryString(EGLDisplay display, EGLint name) {
    resolve_egl();
    QueryStringFn real = __atomic_load_n(&egl_query_string, __ATOMIC_ACQUIRE);
    if (real == NULL) return NULL;
    const char* s = real(display, name);
    return name == EGL_EXTENSIONS ? filter(s, display == EGL_NO_DISPLAY) : s;
}

static DeviceStringFn real_device_string(void) {
    DeviceStringFn f = __atomic_load_n(&egl_device_string, __ATOMIC_ACQUIRE);
    if (f == NULL) {
        resolve_egl();
        GetProcFn gpa = __atomic_load_n(&egl_get_proc, __ATOMIC_ACQUIRE);
        if (gpa != NULL) f = (DeviceStringFn)gpa("eglQueryDeviceStringEXT");
        if (f != NULL) __atomic_store_n(&egl_device_string, f, __ATOMIC_RELEASE);
    }
    return f;
}

const char* eglQueryDeviceStringEXT(EGLDeviceEXT device, EGLint name) {
    DeviceStringFn real = real_device_string();
    if (real == NULL) return NULL;
    const char* s = real(device, name);
    return name == EGL_EXTENSIONS ? filter(s, 0) : s;
}

__eglMustCastToProperFunctionPointerType eglGetProcAddress(const char* name) {
    resolve_egl();
    GetProcFn real = __atomic_load_n(&egl_get_proc, __ATOMIC_ACQUIRE);
    if (real == NULL) return NULL;
    __eglMustCastToProperFunctionPointerType f = real(name);
    if (f == NULL || name == NULL) return f;
    if (strcmp(name, "eglQueryString") == 0) return (__eglMustCastToProperFunctionPointerType)eglQueryString;
    if (strcmp(name, "eglQueryDeviceStringEXT") == 0) {
        __atomic_store_n(&egl_device_string, (DeviceStringFn)f, __ATOMIC_RELEASE);
        return (__eglMustCastToProperFunctionPointerType)eglQueryDeviceStringEXT;
    }
    return f;
}

void* dlsym(void* handle, const char* name) {
    if (strncmp(name, "egl", 3) == 0 &&
        (strcmp(name, "eglQueryString") == 0 || strcmp(name, "eglGetProcAddress") == 0)) {
        void* f = real_dlsym()(handle, name);
        resolve_egl();
        if (f != NULL && f == (void*)__atomic_load_n(&egl_query_string, __ATOMIC_ACQUIRE))
            return (void*)eglQueryString;
        if (f != NULL && f == (void*)__atomic_load_n(&egl_get_proc, __ATOMIC_ACQUIRE))
            return (void*)eglGetProcAddress;
        return f;
    }
    // Compiled with -O2 this is a tail call, so RTLD_NEXT still sees the
    // caller's object.
    return real_dlsym()(handle, name);
}
