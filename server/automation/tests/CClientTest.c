/* A client written in C, from the public header alone: registers both servers
 * into a fresh class registry, creates the automation class by its identifier,
 * opens a line on simulated drives, reads a parameter and an option text, frees
 * the text and releases the object. Exit status 0 when every check held. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "talinvaut.h"

static int failures = 0;

/* Counts a failure and carries on, so that the cleanup at the end of main still runs. The do-while
   wrapper makes it one statement, which the unbraced if before the final Release needs. */
#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                              \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

/* Starts drivesim with one station and points port 1 at its pseudo-terminal. */
static pid_t StartDrivesim(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        /* The child's standard output becomes the pipe; the original descriptors are then
           superfluous and are closed. */
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program, program, "--station", "0", (char*)NULL);
        /* Reached only if execl fails. _exit skips the exit handlers and buffered output that the
           child inherited from the parent. */
        _exit(127);
    }
    /* The parent must drop its write end, or read would wait forever instead of seeing end of file
       when the child dies early. */
    close(out[1]);
    char line[256] = {0};
    size_t used = 0;
    /* Reads one byte at a time up to the newline and keeps one place for the terminator, so at
       most 255 characters are stored. */
    while (used + 1 < sizeof line && read(out[0], line + used, 1) == 1 && line[used] != '\n')
        ++used;
    line[used] = '\0';
    close(out[0]);
    /* A line such as "pty /dev/pts/3" sets the port to "/dev/pts/3"; other output, or none, counts
       as a failed start. */
    if (strncmp(line, "pty ", 4) != 0)
        return -1;
    setenv("KELDARE_PORT1", line + 4, 1);
    return pid;
}

static int RegisterServer(const char* path)
{
    void* module = dlopen(path, RTLD_NOW);
    if (module == NULL)
        return 0;
    /* ISO C defines no conversion from an object pointer to a function pointer, so the symbol is
       stored through a cast address. */
    HRESULT(TALINVAUT_CALL * registerServer)(void);
    *(void**)&registerServer = dlsym(module, "DllRegisterServer");
    const int done = registerServer != NULL && registerServer() == S_OK;
    dlclose(module);
    return done;
}

int main(void)
{
    const char* bridge = getenv("TALBRIDGEINV");
    const char* drivesim = getenv("DRIVESIM");
    /* Status 2 means that the test could not be set up, as opposed to 1 for a failed check. */
    if (bridge == NULL || drivesim == NULL) {
        fprintf(stderr, "TALBRIDGEINV and DRIVESIM name the bridge server and drivesim\n");
        return 2;
    }
    char folder[] = "/tmp/keldare-c-client-XXXXXX";
    if (mkdtemp(folder) == NULL)
        return 2;
    char registry[sizeof folder + 32];
    snprintf(registry, sizeof registry, "%s/registry.dat", folder);
    /* Has to be set before the two registrations, which are meant to write to this temporary
       registry. */
    setenv("KELDARE_REGISTRY", registry, 1);
    CHECK(RegisterServer(bridge));
    CHECK(DllRegisterServer() == S_OK);
    const pid_t simulator = StartDrivesim(drivesim);
    CHECK(simulator > 0);

    IClassFactory* factory = NULL;
    /* Asks the automation server's own entry point for the factory instead of going through
       CoCreateInstance. The factory can be released as soon as the object exists, since the object
       has its own reference. */
    CHECK(DllGetClassObject(&CLSID_DispTalInvCommunication, &IID_IClassFactory, (void**)&factory) == S_OK);
    IDispTalInvCommunication* object = NULL;
    if (factory != NULL) {
        CHECK(factory->lpVtbl->CreateInstance(factory, NULL, &IID_IDispTalInvCommunication, (void**)&object) == S_OK);
        factory->lpVtbl->Release(factory);
    }
    if (object != NULL && simulator > 0) {
        LONG ret = -1;
        /* In C the object is passed explicitly as the first argument of each method taken from
           lpVtbl. */
        CHECK(object->lpVtbl->SetComProtocol(object, 1, 19200, 8, 2, 2, 0, 1, 2000, &ret) == S_OK);
        CHECK(object->lpVtbl->Open(object, 0, &ret) == S_OK && ret == 0);

        LONG value = -1;
        SHORT decimals = -1;
        SHORT unit = -1;
        CHECK(object->lpVtbl->Parameter_GetParameter(object, 1, 0, &value, &decimals, &unit, &ret) == S_OK);
        CHECK(ret == 0 && value > 0);

        BSTR option = NULL;
        CHECK(object->lpVtbl->Configuration_GetOption(object, 1, &option, &ret) == S_OK && ret == 0);
        CHECK(option != NULL && SysStringLen(option) == 4);
        SysFreeString(option);

        CHECK(object->lpVtbl->Close(object, &ret) == S_OK && ret == 0);
    }
    if (object != NULL)
        CHECK(object->lpVtbl->Release(object) == 0);

    /* The guard matters: kill with -1 would signal every process the user may reach. Waiting
       afterwards reaps the child. */
    if (simulator > 0) {
        kill(simulator, SIGTERM);
        waitpid(simulator, NULL, 0);
    }
    /* rmdir removes only an empty folder, so the registry file and its lock file go first. */
    unlink(registry);
    char lock[sizeof registry + 8];
    snprintf(lock, sizeof lock, "%s.lock", registry);
    unlink(lock);
    rmdir(folder);
    return failures == 0 ? 0 : 1;
}
