/*
 * Lazily binds the programmer library's exports and forwards each wrapper call to it. One shared
 * Binding, guarded by a mutex, holds the open handle, a cache of resolved function pointers
 * indexed by ExportId, and a sticky failure flag. A wrapper goes through call: resolve opens the
 * library and looks up the symbol on first use. A failed open or lookup is reported once, outside
 * the guard, and the end step then runs. After that every call returns 0 without reaching the
 * library. The optional observer runs after each call that reached the library. The test hooks
 * unload and rebind by resetting this state under the same guard.
 */
#include "Dllinclude.h"

#include "toolkit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace dllinclude {

namespace {

// Values follow the export list macro's order, so an id's value is its index into exportNames and
// into Binding::functions; count lands one past the last export.
enum class ExportId : std::size_t {
#define KESTRIX_EXPORT_ID(name) name,
    KESTRIX_FOR_EACH_EXPORT(KESTRIX_EXPORT_ID)
#undef KESTRIX_EXPORT_ID
    count
};

// The same list, stringized in the same order, so entry i is the symbol name dlsym looks up for
// ExportId i.
constexpr std::array exportNames{
#define KESTRIX_EXPORT_NAME(name) #name,
    KESTRIX_FOR_EACH_EXPORT(KESTRIX_EXPORT_NAME)
#undef KESTRIX_EXPORT_NAME
};

constexpr std::size_t exportCount = static_cast<std::size_t>(ExportId::count);
// Fails the build unless both tables come from a list of exactly 37 exports.
static_assert(exportNames.size() == exportCount && exportCount == 37);

// file is what dlopen receives. A null entry in functions means that export is not bound yet.
// failed stays set until unloadLocked. observer is held through shared_ptr so that observe can
// copy it under the guard and run it after unlocking, even while setCallObserver replaces it.
struct Binding {
    std::mutex guard;
    std::string file = libraryFileName;
    void* handle = nullptr;
    std::array<void*, exportCount> functions{};
    bool failed = false;
    std::function<void()> end;
    std::shared_ptr<const CallObserver> observer;
};

Binding& binding()
{
    // Function-local static: built on first use and shared by every thread and every wrapper.
    static Binding state;
    return state;
}

void defaultEndApplication()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to post to, so the process exits at
    // once.
    if (app == nullptr) {
        std::exit(EXIT_FAILURE);
    }
    // Queued, so that it also ends a main loop that has not started yet; once
    // it runs, every running loop (modal ones too) is left.
    QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
}

QString lastLoaderError()
{
    // dlerror gives null when nothing was recorded since the last clear; the fallback keeps the
    // message readable.
    const char* error = dlerror();
    return error != nullptr ? QString::fromLocal8Bit(error) : QStringLiteral("unknown reason");
}

// Reports a binding failure once and ends the application. Called without
// the guard held: the message box runs events, and calls made meanwhile
// must see the failure and return at once.
void reportFailure(const QString& message)
{
    // The box comes before the end step, so the user reads the reason while the application is
    // still running.
    tk::msgBox(message + QStringLiteral("\n\nThe application will now close."), tk::MsgButtons::Ok,
               tk::MsgIcon::Critical);
    std::function<void()> end;
    {
        std::lock_guard lock(binding().guard);
        // end is copied under the guard and run after unlocking, so the end step may itself take
        // the guard, for example through setEndApplication, without deadlocking.
        end = binding().end;
    }
    if (end) {
        end();
    } else {
        defaultEndApplication();
    }
}

// Opens the library if needed. Guard held. Gives the failure text, or empty.
QString openLibraryLocked(Binding& state)
{
    // Reached on the first bind of each export; only the first of those actually opens the
    // library.
    if (state.handle != nullptr) {
        return {};
    }
    // Clears any stale error so that lastLoaderError reports this dlopen's failure and not an
    // older one.
    dlerror();
    // RTLD_NOW binds all of the library's own undefined symbols now, so a missing dependency fails
    // here rather than at a later call; RTLD_LOCAL keeps its symbols out of other objects'
    // lookups.
    state.handle = dlopen(state.file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (state.handle != nullptr) {
        return {};
    }
    // Setting failed here makes every later resolve return null with no retry and no second
    // message.
    state.failed = true;
    return QStringLiteral("The programmer library %1 could not be loaded:\n%2")
        .arg(QString::fromStdString(state.file), lastLoaderError());
}

void* resolve(ExportId id)
{
    const auto index = static_cast<std::size_t>(id);
    QString failure;
    {
        Binding& state = binding();
        std::lock_guard lock(state.guard);
        // After a failure: null at once and no message, which call turns into 0.
        if (state.failed) {
            return nullptr;
        }
        // The fast path once an export has been bound.
        if (state.functions[index] != nullptr) {
            return state.functions[index];
        }
        failure = openLibraryLocked(state);
        if (failure.isEmpty()) {
            // Cleared again so the error text reported below belongs to this dlsym; a null result
            // is treated as a missing export.
            dlerror();
            void* function = dlsym(state.handle, exportNames[index]);
            if (function != nullptr) {
                state.functions[index] = function;
                return function;
            }
            state.failed = true;
            failure = QStringLiteral("The function %1 was not found in the programmer library %2:\n%3")
                          .arg(QString::fromLatin1(exportNames[index]), QString::fromStdString(state.file),
                               lastLoaderError());
        }
    }
    // Outside the guard because the message box runs events, and calls made meanwhile must see
    // failed and return.
    reportFailure(failure);
    return nullptr;
}

void observe(ExportId id, Result result)
{
    std::shared_ptr<const CallObserver> observer;
    {
        std::lock_guard lock(binding().guard);
        observer = binding().observer;
    }
    // Unguarded: the observer may call the library itself.
    if (observer) {
        (*observer)(exportNames[static_cast<std::size_t>(id)], result);
    }
}

template <typename Function, typename... Args>
Result call(ExportId id, Args... args)
{
    // Function is the export's pointer type from KESTRIX_CALL; the arguments are passed through as
    // given.
    void* function = resolve(id);
    // Callers test results for non-zero, so this 0 reads as "no" or "refused".
    if (function == nullptr) {
        return 0;
    }
    // The application sees the low 16 bits of every result.
    const auto result = static_cast<Result>(reinterpret_cast<Function>(function)(args...));
    // Only calls that reached the library are observed; failed resolutions skip this.
    observe(id, result);
    return result;
}

void unloadLocked(Binding& state)
{
    // The cached pointers are cleared before dlclose because they point into the library being
    // unmapped.
    state.functions.fill(nullptr);
    if (state.handle != nullptr) {
        dlclose(state.handle);
        state.handle = nullptr;
    }
    // Clearing failed lets the next call try to load again.
    state.failed = false;
}

} // namespace

// decltype(&::name) is the library's declaration of the export.
#define KESTRIX_CALL(name, ...) call<decltype(&::name)>(ExportId::name __VA_OPT__(, ) __VA_ARGS__)

// For exports without arguments, __VA_OPT__ drops the comma after the id.
Result getPagerDLLVersion() { return KESTRIX_CALL(getPagerDLLVersion); }

// References become pointers here because the library takes the record by address.
Result getFirstPagerProgrammer(ProgrammerPathRecord& path) { return KESTRIX_CALL(getFirstPagerProgrammer, &path); }
Result getNextPagerProgrammer(ProgrammerPathRecord& path) { return KESTRIX_CALL(getNextPagerProgrammer, &path); }
Result openPagerProgrammer(const ProgrammerPathRecord& path) { return KESTRIX_CALL(openPagerProgrammer, &path); }
Result closePagerProgrammer() { return KESTRIX_CALL(closePagerProgrammer); }

Result isPagerProgrammerConnected() { return KESTRIX_CALL(isPagerProgrammerConnected); }
Result isPagerConnected() { return KESTRIX_CALL(isPagerConnected); }

Result IdentifyPagerProgrammer() { return KESTRIX_CALL(IdentifyPagerProgrammer); }
Result isIdentifyPagerProgrammer() { return KESTRIX_CALL(isIdentifyPagerProgrammer); }
Result isIdentifyPagerProgrammerComplete() { return KESTRIX_CALL(isIdentifyPagerProgrammerComplete); }
Result getPagerProgrammerIdentity() { return KESTRIX_CALL(getPagerProgrammerIdentity); }

Result ReadEEPROM() { return KESTRIX_CALL(ReadEEPROM); }
Result isReadEEPROM() { return KESTRIX_CALL(isReadEEPROM); }
Result isReadEEPROMComplete() { return KESTRIX_CALL(isReadEEPROMComplete); }
Result WriteEEPROM() { return KESTRIX_CALL(WriteEEPROM); }
Result isWriteEEPROM() { return KESTRIX_CALL(isWriteEEPROM); }
Result isWriteEEPROMComplete() { return KESTRIX_CALL(isWriteEEPROMComplete); }
Result VerifyEEPROM() { return KESTRIX_CALL(VerifyEEPROM); }
Result isVerifyEEPROM() { return KESTRIX_CALL(isVerifyEEPROM); }
Result isVerifyEEPROMComplete() { return KESTRIX_CALL(isVerifyEEPROMComplete); }
Result isVerifyEEPROMSuccess() { return KESTRIX_CALL(isVerifyEEPROMSuccess); }

Result isQ3EEPROMVerified() { return KESTRIX_CALL(isQ3EEPROMVerified); }
Result isQ4EEPROMVerified() { return KESTRIX_CALL(isQ4EEPROMVerified); }
Result isQ6EEPROMVerified() { return KESTRIX_CALL(isQ6EEPROMVerified); }
Result isQ7EEPROMVerified() { return KESTRIX_CALL(isQ7EEPROMVerified); }

// The record address and the length are passed on unchanged; the library reads or writes through
// that address.
Result getQ3Contents(void* record, int32_t length) { return KESTRIX_CALL(getQ3Contents, record, length); }
Result getQ3Default(void* record, int32_t length) { return KESTRIX_CALL(getQ3Default, record, length); }
Result setQ3Contents(const void* record, int32_t length) { return KESTRIX_CALL(setQ3Contents, record, length); }
Result getQ4Contents(void* record, int32_t length) { return KESTRIX_CALL(getQ4Contents, record, length); }
Result getQ4Default(void* record, int32_t length) { return KESTRIX_CALL(getQ4Default, record, length); }
Result setQ4Contents(const void* record, int32_t length) { return KESTRIX_CALL(setQ4Contents, record, length); }
Result getQ6Contents(void* record, int32_t length) { return KESTRIX_CALL(getQ6Contents, record, length); }
Result getQ6Default(void* record, int32_t length) { return KESTRIX_CALL(getQ6Default, record, length); }
Result setQ6Contents(const void* record, int32_t length) { return KESTRIX_CALL(setQ6Contents, record, length); }
Result getQ7Contents(void* record, int32_t length) { return KESTRIX_CALL(getQ7Contents, record, length); }
Result getQ7Default(void* record, int32_t length) { return KESTRIX_CALL(getQ7Default, record, length); }
Result setQ7Contents(const void* record, int32_t length) { return KESTRIX_CALL(setQ7Contents, record, length); }

#undef KESTRIX_CALL

void setEndApplication(std::function<void()> end)
{
    std::lock_guard lock(binding().guard);
    // Stored under the guard that reportFailure uses to read it.
    binding().end = std::move(end);
}

void setCallObserver(CallObserver observer)
{
    std::shared_ptr<const CallObserver> shared;
    // An empty function is stored as a null pointer, so observe's test skips it.
    if (observer) {
        shared = std::make_shared<const CallObserver>(std::move(observer));
    }
    std::lock_guard lock(binding().guard);
    // The old observer ends up in shared and is released after the lock is gone, since shared was
    // declared before the lock; a call already running it holds its own copy.
    binding().observer.swap(shared);
}

bool loadLibraryFrom(const std::string& fileOrPath)
{
    QString failure;
    {
        Binding& state = binding();
        std::lock_guard lock(state.guard);
        // Unloading first drops every binding made against the previous file.
        unloadLocked(state);
        state.file = fileOrPath;
        // Opened now, unlike the lazy open on a wrapper's first call, so the result tells at once
        // whether the file loads.
        failure = openLibraryLocked(state);
    }
    if (!failure.isEmpty()) {
        reportFailure(failure);
        return false;
    }
    return true;
}

void resetLibraryBinding()
{
    Binding& state = binding();
    std::lock_guard lock(state.guard);
    unloadLocked(state);
    // Nothing is loaded here; the next wrapper call opens libkestrix.so again.
    state.file = libraryFileName;
}

bool libraryBindingFailed()
{
    Binding& state = binding();
    std::lock_guard lock(state.guard);
    // Read under the guard, because resolve and reportFailure's callers may set it on another
    // thread.
    return state.failed;
}

} // namespace dllinclude
