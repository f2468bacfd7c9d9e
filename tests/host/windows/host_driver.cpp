// Runs zenqua.exe against the test doubles and checks what it does: the
// record the doubles keep of the host's calls, and the host's window as
// another process sees it. Runs under Wine; one scenario per invocation.
//
// Usage: host_driver <scenario> [case]
//   start_and_close | refused_view_controller | console <parent|debugger>
//   dpi <96|120|144> | theme <dark|light|absent|text> | messages
//   handled_message | arguments | missing_library | resources
// Prints nothing and exits 0 when every check holds; otherwise one line per
// failed check on the standard error stream and exit code 1.

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "resources/resource.h"
#include "fake_log.h"
#include "fake_protocol.h"

namespace {

// Failed checks so far in this process. wmain turns any count above zero into exit code 1 and then
// keeps the work folder.
int failures = 0;

// Only reports and counts; it does not end the scenario. Where later checks need a window that is
// not there, the scenario has to return by itself.
void Fail(int line, const std::string &what)
{
    std::fprintf(stderr, "FAIL (line %d): %s\n", line, what.c_str());
    ++failures;
}

// A macro, so that __LINE__ names the check itself. `what` is evaluated only on failure, so
// messages that join a whole record cost nothing otherwise. A comma inside braces splits macro
// arguments unless parentheses enclose it, as the call of InOrder does.
#define EXPECT(condition, what)                                                                    \
    do {                                                                                           \
        if (!(condition))                                                                          \
            Fail(__LINE__, (what));                                                                \
    } while (false)

std::string Narrow(const std::wstring &text)
{
    // WideCharToMultiByte treats a zero length as an error, so empty text is answered here. The
    // length is passed explicitly below, so no terminator is counted in `size`.
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
        nullptr, nullptr);
    return result;
}

// Meant for short pieces such as sizes and positions: text beyond 127 characters is cut off.
[[gnu::format(printf, 1, 2)]] std::string Format(const char *format, ...)
{
    char text[128];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    return text;
}

// The driver, zenqua.exe and the libraries it loads are expected side by side. The result has no
// trailing backslash: C:\t\host_driver.exe gives C:\t.
std::wstring DriverFolder()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// Nothing means the file could not be opened; an empty string means it is empty. Write sharing is
// needed because the host may still hold the file open for writing.
std::optional<std::string> ReadWholeFile(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    // At the end of a file ReadFile succeeds with zero bytes, so both the result and the count are
    // tested.
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        content.append(buffer, read);
    }
    CloseHandle(file);
    return content;
}

// A final newline adds no empty line, and a last line without one still counts: "a\r\nb" gives "a"
// and "b". One carriage return is dropped per line, since a program's text-mode output ends lines
// with both characters.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Compares whole lines, not parts of them; AnyStartsWith and StartingWith serve for lines whose
// end varies.
bool Contains(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool AnyStartsWith(const std::vector<std::string> &lines, const std::string &prefix)
{
    // rfind with position 0 can match only at the very start of the line, which makes it a prefix
    // test that does not search the rest.
    return std::any_of(lines.begin(), lines.end(),
        [&](const std::string &line) { return line.rfind(prefix, 0) == 0; });
}

std::vector<std::string> StartingWith(
    const std::vector<std::string> &lines, const std::string &prefix)
{
    std::vector<std::string> found;
    for (const std::string &line : lines) {
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    }
    return found;
}

// True when `expected` appear in `lines` in this order (others may lie between).
bool InOrder(const std::vector<std::string> &lines, const std::vector<std::string> &expected)
{
    auto position = lines.begin();
    for (const std::string &line : expected) {
        position = std::find(position, lines.end(), line);
        if (position == lines.end())
            return false;
        // Steps past the match, so an expected line listed twice needs two separate lines in the
        // record.
        ++position;
    }
    return true;
}

// Index of the first line that starts with `prefix`; the line count when none does.
size_t IndexOfPrefix(const std::vector<std::string> &lines, const std::string &prefix)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    }
    return lines.size();
}

// Each line starts on a new line of its own, so the result can be appended straight to a failure
// message.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n    " + line;
    return text;
}

// Created at the first call and the same for the rest of the process. The process id in the name
// keeps drivers that run at the same time out of each other's files.
std::wstring WorkFolder()
{
    static std::wstring folder;
    if (folder.empty()) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"zq_host_tests_" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    return folder;
}

// RemoveDirectoryW removes only empty folders, so the contents go first, subfolders by recursion.
// Failures are ignored. Everything below the given folder is deleted, so pass only one that the
// driver made.
void RemoveTree(const std::wstring &folder)
{
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The search also yields the folder itself and its parent; without this test the
            // recursion would never end and would climb out of the tree.
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &entry));
        // Closed before the folder is removed, because an open search handle can keep the folder
        // in use.
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring Title(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

SIZE ClientSize(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// Waits at most 10 seconds, so a hung host fails a check instead of hanging the driver. Nothing
// means the send failed or timed out. When a value comes back, the host's window procedure has
// finished, so lines recorded while it handled the message can be read at once.
std::optional<LRESULT> Send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(
            window, message, wparam, lparam, SMTO_NORMAL | SMTO_ABORTIFHUNG, 10000, &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

void SendCommand(HWND view, zq_test::Command command)
{
    // Registering the same name as the test engine's view yields the same message number in both
    // processes.
    static const UINT message = RegisterWindowMessageW(zq_test::kCommandMessageName);
    EXPECT(Send(view, message, command).has_value(), "the test engine took a command");
}

// ---- One run of the host ----------------------------------------------------

struct Launch
{
    std::wstring folder = DriverFolder(); // where zenqua.exe lies
    std::wstring arguments; // the command line after the program name
    // Variables for this one host. The Host constructor adds the record path and the event name,
    // and takes them all out of the driver's environment again after the start.
    std::vector<std::pair<std::wstring, std::wstring>> environment;
    // Starts the host with the driver as its debugger. It then stops at each debug event until the
    // driver continues it, which happens only inside WaitForExit.
    bool under_debugger = false;
    // Wine hands a console program's console to every child; a detached child
    // has one only when it attaches itself, as a graphical program on Windows.
    bool detached = false;
};

// One host process with its record, error stream and ready event. The usual course is to construct
// it, call WaitUntilShown, act on the window, then close it and wait for the exit code. The
// destructor ends a host that still runs, so a scenario may return early. It owns process and
// event handles and therefore cannot be copied.
class Host
{
public:
    explicit Host(const Launch &launch)
        : under_debugger_(launch.under_debugger)
    {
        // Counts the hosts this driver has started. A scenario may start several, and each needs
        // its own files and event name, or it would read the record of the one before.
        static int run = 0;
        const std::wstring base = WorkFolder() + L"\\run" + std::to_wstring(++run);
        log_path_ = base + L".log";
        error_path_ = base + L".err";
        // The doubles append to the record, so a file left by an earlier process with the same id
        // would mix its lines into this run.
        DeleteFileW(log_path_.c_str());

        const std::wstring event_name = L"zq_host_ready_" + std::to_wstring(GetCurrentProcessId())
            + L"_" + std::to_wstring(run);
        // Has to exist before the host starts, because the test engine only opens the event and
        // never creates it. It is manual-reset, so it stays signalled however late or often the
        // driver waits for it.
        m_ready = CreateEventW(nullptr, TRUE, FALSE, event_name.c_str());

        std::vector<std::pair<std::wstring, std::wstring>> environment = launch.environment;
        environment.emplace_back(zq_test::kLogVariable, log_path_);
        environment.emplace_back(zq_test::kReadyEventVariable, event_name);
        // Set in the driver's own environment, which the host inherits because CreateProcessW
        // below gets a null environment block.
        for (const auto &[name, value] : environment) {
            SetEnvironmentVariableW(name.c_str(), value.c_str());
        }

        // The TRUE makes the two output handles inheritable; together with the inherit flag of
        // CreateProcessW, that lets the host write to these files.
        SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
        // Shared for deletion: a console the host opens may keep them open.
        const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_DELETE;
        HANDLE output = CreateFileW((base + L".out").c_str(), GENERIC_WRITE, sharing, &inheritable,
            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        HANDLE error = CreateFileW(error_path_.c_str(), GENERIC_WRITE, sharing, &inheritable,
            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);

        const std::wstring program = launch.folder + L"\\zenqua.exe";
        // Quoted, so that a folder with spaces stays one argument. The string is not const because
        // CreateProcessW may write to the command line buffer it is given.
        std::wstring command_line = L"\"" + program + L"\"";
        if (!launch.arguments.empty())
            command_line += L" " + launch.arguments;

        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
        startup.hStdError = error;
        // The working directory is not the executable's folder, so paths that
        // were resolved against it would show.
        m_started = CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE,
            (launch.under_debugger ? DEBUG_ONLY_THIS_PROCESS : 0)
                | (launch.detached ? DETACHED_PROCESS : 0),
            nullptr, WorkFolder().c_str(), &startup, &m_process);
        // The host has its own inherited handles; these copies are closed so that the driver does
        // not keep the files open.
        CloseHandle(output);
        CloseHandle(error);
        // Removed right after the start. Otherwise a later host in the same scenario would
        // inherit, for example, a refusal meant only for this one.
        for (const auto &entry : environment) {
            SetEnvironmentVariableW(entry.first.c_str(), nullptr);
        }
    }

    ~Host()
    {
        if (m_started) {
            // A wait of zero milliseconds only asks whether the process still runs.
            // TerminateProcess returns before the process has ended, so a second wait follows;
            // after that the host no longer holds its files open, and the work folder can be
            // removed.
            if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(m_process.hProcess, 99);
                WaitForSingleObject(m_process.hProcess, 10000);
            }
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
        CloseHandle(m_ready);
    }

    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    bool started() const { return m_started; }

    // Waits until the first-frame callback ran; false when the host ended first.
    bool WaitUntilShown()
    {
        if (!m_started)
            return false;
        // When both handles are signalled the lowest index is reported, so a host that showed its
        // frame and then ended still counts as shown. An exit alone gives index 1 and a timeout
        // neither, both of which yield false.
        HANDLE handles[] = {m_ready, m_process.hProcess};
        return WaitForMultipleObjects(2, handles, FALSE, 30000) == WAIT_OBJECT_0;
    }

    bool running() const
    {
        return m_started && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
    }

    // The exit code, or nothing when the host does not end in time.
    std::optional<DWORD> WaitForExit()
    {
        if (!m_started)
            return std::nullopt;
        // A debugged process stands still at each event until its debugger continues it, so
        // waiting on its handle alone would not see it end.
        if (under_debugger_) {
            RunDebugLoop();
        } else if (WaitForSingleObject(m_process.hProcess, 30000) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

    HWND window() const
    {
        // Looks only among the top-level windows of the host's first thread and returns null when
        // none has the class. The search runs anew at each call, so after the window is destroyed
        // the result is null too.
        HWND found = nullptr;
        EnumThreadWindows(
            m_process.dwThreadId,
            [](HWND window, LPARAM found) -> BOOL {
                // The callback captures nothing, so the result travels through the LPARAM as a
                // pointer to the outer `found`. FALSE ends the enumeration at the first match.
                if (ClassName(window) == L"RUNNER_WIN32_WINDOW") {
                    *reinterpret_cast<HWND *>(found) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    // The view is the first child in the window's stacking order; this holds as long as the host
    // gives its window no other child.
    HWND view() const { return GetWindow(window(), GW_CHILD); }

    DWORD thread_id() const { return m_process.dwThreadId; }
    DWORD process_id() const { return m_process.dwProcessId; }

    // Reads the file again at each call, so a later call sees more lines. A record that does not
    // exist yet reads as empty.
    std::vector<std::string> Record() const
    {
        return Lines(ReadWholeFile(log_path_).value_or(std::string()));
    }
    bool HasRecord() const
    {
        return GetFileAttributesW(log_path_.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // The number of lines recorded so far. Take a mark, act on the window, then pass the mark to
    // RecordSince to get only the lines that the action caused.
    size_t Mark() const { return Record().size(); }
    std::vector<std::string> RecordSince(size_t mark) const
    {
        std::vector<std::string> lines = Record();
        // The smaller of the two keeps the erase inside the list if the record is shorter than the
        // mark.
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(std::min(mark, lines.size())));
        return lines;
    }

    std::vector<std::string> StandardError() const
    {
        return Lines(ReadWholeFile(error_path_).value_or(std::string()));
    }

private:
    // Handles debug events until the host's process ends, or gives up when no event comes for 30
    // seconds. It has to run on the thread that created the process, since Windows delivers debug
    // events only to that one.
    void RunDebugLoop()
    {
        for (;;) {
            DEBUG_EVENT event{};
            if (!WaitForDebugEvent(&event, 30000))
                return;
            DWORD status = DBG_CONTINUE;
            switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT:
                // The file handle that comes with this event, and with each loaded library below,
                // belongs to the debugger and would leak if left open.
                if (event.u.CreateProcessInfo.hFile)
                    CloseHandle(event.u.CreateProcessInfo.hFile);
                break;
            case LOAD_DLL_DEBUG_EVENT:
                if (event.u.LoadDll.hFile)
                    CloseHandle(event.u.LoadDll.hFile);
                break;
            case EXCEPTION_DEBUG_EVENT:
                // Windows raises a breakpoint in each debugged process at its start, and it must
                // be continued as handled. Other exceptions are passed back, so the host's own
                // handlers see them as they would without a debugger.
                if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                    status = DBG_EXCEPTION_NOT_HANDLED;
                }
                break;
            }
            // The exit event must be continued like the others; only after that can the process
            // end completely. Hence the short wait on its handle before the exit code is read.
            const bool ended = event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT;
            ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
            if (ended) {
                WaitForSingleObject(m_process.hProcess, 10000);
                return;
            }
        }
    }

    bool under_debugger_;
    bool m_started = false;
    PROCESS_INFORMATION m_process{};
    HANDLE m_ready = nullptr;
    std::wstring log_path_;
    std::wstring error_path_;
};

// Closes the host's window as a user would and expects a clean end.
void CloseAndExpectExitCode0(Host &host)
{
    // Posted, not sent, so it goes through the host's message loop. If no exit code arrives, the
    // failure text shows 4294967295, the value of ~0u.
    PostMessageW(host.window(), WM_CLOSE, 0, 0);
    const std::optional<DWORD> code = host.WaitForExit();
    EXPECT(code.has_value() && *code == 0,
        "exit code after closing the window is 0, got " + std::to_string(code.value_or(~0u)));
}

// The record is UTF-8, so the expected path is converted before it is compared with the engine's
// lines.
std::string ExpectedDataFolder()
{
    return Narrow(DriverFolder()) + "\\data";
}

// ---- Scenarios ----------------------------------------------------------------

void StartAndClose()
{
    Host host{Launch{}};
    if (!host.WaitUntilShown()) {
        Fail(__LINE__, "the host showed no first frame" + Joined(host.Record()));
        return;
    }
    // The first frame is over here, so the window exists and the record of the start is complete
    // up to the signalled event.
    HWND top = host.window();
    HWND view = host.view();
    EXPECT(top != nullptr, "a window of class RUNNER_WIN32_WINDOW exists");
    EXPECT(Title(top) == L"zenqua", "the window title is zenqua, got " + Narrow(Title(top)));
    EXPECT(IsWindowVisible(top), "the window is visible after the first frame");

    std::vector<std::string> record = host.Record();
    EXPECT(Contains(record, "top-level class icon is icon 101: 1"),
        "the window class carries icon 101");
    // Hidden until the engine's first frame, shown by the frame callback, once.
    EXPECT(InOrder(record,
               {"force redraw: top-level visible=0", "first frame: top-level visible=0",
                   "window shown class=RUNNER_WIN32_WINDOW",
                   "after frame callback: top-level visible=1"}),
        "the window shows with the first frame and not before:" + Joined(record));
    // The check on the order above would accept further shows; this one rules them out.
    EXPECT(StartingWith(record, "window shown").size() == 1, "the window is shown once");

    // The project: absolute paths beside the executable, default entry, no
    // arguments, default options.
    const std::string data = ExpectedDataFolder();
    EXPECT(
        InOrder(record,
            {"engine create", "assets_path=" + data + "\\assets",
                "icu_data_path=" + data + "\\icudtl.dat", "app_library_path=" + data + "\\app.so",
                "entry_point=", "argument_count=0", "arguments=<null>", "options=0,0"}),
        "the engine project names the data folder beside the executable:" + Joined(record));

    // The engine's view fills the client area it was created for.
    const SIZE client = ClientSize(top);
    EXPECT(InOrder(record,
               {"engine create", "get messenger",
                   Format("view controller create %ldx%ld", client.cx, client.cy), "get view",
                   "set next frame callback"}),
        "the view controller is created for the client area:" + Joined(record));
    EXPECT(view != nullptr && GetParent(view) == top, "the engine's view is the window's child");
    const SIZE view_size = ClientSize(view);
    EXPECT(
        view_size.cx == client.cx && view_size.cy == client.cy, "the view fills the client area");

    // Plugins in their order, each entry given the registrar of its name.
    std::map<std::string, std::string> registrar_names;
    // Addresses differ from run to run, so they are replaced by names before comparing. "registrar
    // AppLinksPlugin=1a2b" stores 1a2b under that name and leaves "registrar AppLinksPlugin";
    // "plugin AppLinksPlugin registrar=1a2b" then becomes "plugin AppLinksPlugin registrar of
    // AppLinksPlugin". An address that was never handed out leaves the name empty and fails the
    // comparison.
    std::vector<std::string> registration;
    for (const std::string &line : record) {
        if (line.rfind("registrar ", 0) == 0) {
            const size_t equals = line.find('=');
            // 10 is the length of "registrar "; the same number below is the length of
            // "registrar=".
            const std::string name = line.substr(10, equals - 10);
            registrar_names[line.substr(equals + 1)] = name;
            registration.push_back("registrar " + name);
        } else if (line.rfind("plugin ", 0) == 0) {
            const size_t equals = line.find("registrar=");
            registration.push_back(line.substr(0, equals) + "registrar of "
                + registrar_names[line.substr(equals + 10)]);
        }
    }
    // The two Cloud plugins appear with their registrar line only: no "plugin" line is expected
    // for them.
    const std::vector<std::string> expected_registration = {"registrar AppLinksPlugin",
        "plugin AppLinksPlugin registrar of AppLinksPlugin", "registrar FileSelectorPlugin",
        "plugin FileSelectorPlugin registrar of FileSelectorPlugin", "registrar CloudAuthPlugin",
        "registrar CloudCorePlugin", "registrar GeolocationPlugin",
        "plugin GeolocationPlugin registrar of GeolocationPlugin", "registrar UrlLauncherPlugin",
        "plugin UrlLauncherPlugin registrar of UrlLauncherPlugin"};
    EXPECT(registration == expected_registration,
        "plugins are registered in order:" + Joined(registration));
    // The plugins come after the view exists and before the first frame is asked for.
    const size_t view_at = IndexOfPrefix(record, "get view");
    const size_t plugins_at = IndexOfPrefix(record, "registrar ");
    const size_t last_plugin_at = IndexOfPrefix(record, "plugin UrlLauncherPlugin");
    const size_t callback_at = IndexOfPrefix(record, "set next frame callback");
    // The indexes are positions of first matches. The last plugin's own line is used as the end of
    // the registration, so a plugin added after it has to be named here as well.
    EXPECT(view_at < plugins_at && last_plugin_at < callback_at
            && callback_at < IndexOfPrefix(record, "force redraw"),
        "view, plugins, frame callback and redraw come in this order:" + Joined(record));

    // Taken before the close, so that the check below cannot be satisfied by hook lines from the
    // start of the host.
    const size_t mark = host.Mark();
    CloseAndExpectExitCode0(host);
    // Closing destroys the window, and the engine with it, before the loop ends.
    const std::vector<std::string> closing = host.RecordSince(mark);
    // 0x0010 is WM_CLOSE and 0x0002 is WM_DESTROY. The view controller ends after the engine has
    // been offered WM_DESTROY, and takes the engine with it.
    EXPECT(InOrder(closing,
               {"hook message=0x0010", "hook message=0x0002", "view controller destroy",
                   "engine destroy"}),
        "closing the window ends the view controller and the engine:" + Joined(closing));
    EXPECT(StartingWith(closing, "view controller destroy").size() == 1,
        "the view controller is destroyed once");
    EXPECT(host.StandardError().empty(), "nothing on the standard error stream");
}

void RefusedViewController()
{
    // No console to attach to and no debugger: the streams stay as given.
    FreeConsole();
    Launch launch;
    launch.environment = {{zq_test::kRefuseViewControllerVariable, L"1"}};
    Host host(launch);
    // There is no WaitUntilShown here: without a view controller no frame is produced, and the
    // host is expected to end by itself.
    const std::optional<DWORD> code = host.WaitForExit();
    EXPECT(code.has_value() && *code == 1,
        "exit code is 1 when the view controller is refused, got "
            + std::to_string(code.value_or(~0u)));
    const std::vector<std::string> record = host.Record();
    EXPECT(
        Contains(record, "view controller refused"), "the engine was asked for a view controller");
    // Compares the whole stream, so any further line on it fails the check too.
    EXPECT(host.StandardError() == std::vector<std::string>{"Failed to create view controller."},
        "the failure line is on the standard error stream:" + Joined(host.StandardError()));
    EXPECT(Contains(record, "engine destroy"), "the refused engine is destroyed");
    EXPECT(!AnyStartsWith(record, "registrar") && !AnyStartsWith(record, "plugin"),
        "no plugin is registered:" + Joined(record));
    EXPECT(
        !AnyStartsWith(record, "set next frame callback") && !AnyStartsWith(record, "force redraw"),
        "no frame is asked for:" + Joined(record));
    EXPECT(!AnyStartsWith(record, "window shown"), "no window is ever shown:" + Joined(record));
    EXPECT(!Contains(record, "resync output streams"), "no console of its own is opened");
}

// Started from a console, the host attaches to it and opens none.
void AttachesToParentConsole()
{
    // A fresh console of the driver's own (whatever it was started with).
    FreeConsole();
    // Allocated before the host starts, since the host can attach only to a console its parent
    // already has. FreeConsole comes first because a process can have only one.
    EXPECT(AllocConsole(), "the driver has a console");
    Launch launch;
    launch.detached = true;
    Host host(launch);
    if (!host.WaitUntilShown()) {
        Fail(__LINE__, "the host showed no first frame" + Joined(host.Record()));
        return;
    }
    DWORD processes[64] = {};
    const DWORD count = GetConsoleProcessList(processes, 64);
    // The function returns the number of attached processes, which may exceed the 64 places given,
    // so the count is limited to the array. If it fails, the count is 0, the range is empty and
    // the check fails.
    EXPECT(std::find(processes, processes + std::min<DWORD>(count, 64), host.process_id())
            != processes + std::min<DWORD>(count, 64),
        "the host is attached to the console it was started from");
    EXPECT(!Contains(host.Record(), "resync output streams"), "an attached host opens no console");
    CloseAndExpectExitCode0(host);
}

// Both cases refuse the view controller, so that the host prints its failure line and ends. Where
// that line arrives shows where the standard error stream leads: to the given file for "parent",
// to the new console for "debugger".
void Console(const std::wstring &which)
{
    Launch launch;
    launch.environment = {{zq_test::kRefuseViewControllerVariable, L"1"}};
    launch.detached = true;
    if (which == L"parent") {
        // Leaves the driver with a console of its own, which the second host below can attach to
        // in turn.
        AttachesToParentConsole();
        // And it keeps the standard streams it was given.
    } else {
        // Under a debugger without a console: the host opens one of its own and
        // puts its streams and the engine's on it.
        FreeConsole();
        launch.under_debugger = true;
    }
    Host host(launch);
    const std::optional<DWORD> code = host.WaitForExit();
    EXPECT(code.has_value() && *code == 1,
        "exit code is 1, got " + std::to_string(code.value_or(~0u)));
    const std::vector<std::string> record = host.Record();
    const std::vector<std::string> error = host.StandardError();
    if (which == L"parent") {
        EXPECT(!Contains(record, "resync output streams"), "an attached host opens no console");
        EXPECT(error == std::vector<std::string>{"Failed to create view controller."},
            "the attached host keeps the standard error stream it was given:" + Joined(error));
    } else {
        EXPECT(Contains(record, "resync output streams"),
            "the engine's streams follow the new console:" + Joined(record));
        // An empty file is the sign that the failure line went elsewhere; that the host did fail
        // is shown by the exit code above.
        EXPECT(
            error.empty(), "the standard error stream moved to the new console:" + Joined(error));
    }
}

void Dpi(const std::wstring &dpi)
{
    struct Expected
    {
        long x, y, width, height;
    };
    // The origin (10, 10) and the size 1280x720 scaled by DPI / 96 with the fraction dropped. For
    // 120 the factor is 1.25: 10 becomes 12.5 and so 12, 1280 becomes 1600 and 720 becomes 900.
    const std::map<std::wstring, Expected> table = {{L"96", {10, 10, 1280, 720}},
        {L"120", {12, 12, 1600, 900}}, {L"144", {15, 15, 1920, 1080}}};
    // at() throws for a DPI that is not in the table; wmain lets only these three through, so a
    // new value has to be added in both places.
    const Expected expected = table.at(dpi);
    Launch launch;
    launch.environment = {{zq_test::kDpiVariable, dpi}};
    Host host(launch);
    if (!host.WaitUntilShown()) {
        Fail(__LINE__, "the host showed no first frame" + Joined(host.Record()));
        return;
    }
    RECT rect{};
    GetWindowRect(host.window(), &rect);
    EXPECT(rect.left == expected.x && rect.top == expected.y
            && rect.right - rect.left == expected.width
            && rect.bottom - rect.top == expected.height,
        "window at " + Format("(%ld, %ld)", rect.left, rect.top) + " size "
            + Format("%ldx%ld", rect.right - rect.left, rect.bottom - rect.top) + " for "
            + Narrow(dpi) + " DPI");
    const std::vector<std::string> record = host.Record();
    EXPECT(Contains(record, "monitor dpi monitor -> " + Narrow(dpi)),
        "the DPI is asked for the monitor of the origin:" + Joined(record));
    const SIZE client = ClientSize(host.window());
    // The size the engine was given has to equal the client area, not the larger window rectangle
    // checked above.
    EXPECT(Contains(record, Format("view controller create %ldx%ld", client.cx, client.cy)),
        "the view controller gets the physical client size:" + Joined(record));
    CloseAndExpectExitCode0(host);
}

// Writes the real setting of the current user. `as_text` wins over `value` and stores a string
// where a number belongs; with neither, the value is deleted, which makes the "absent" case.
void SetLightTheme(std::optional<DWORD> value, bool as_text = false)
{
    const wchar_t *key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    if (as_text) {
        const wchar_t text[] = L"0";
        RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_SZ, text, sizeof(text));
    } else if (value) {
        RegSetKeyValueW(
            HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD, &*value, sizeof(DWORD));
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
    }
}

void Theme(const std::wstring &which)
{
    // value: the "AppsUseLightTheme" setting; dark: the title bar asked for
    // (none when the setting cannot be read as a number).
    struct Case
    {
        std::optional<DWORD> value;
        bool as_text;
        std::optional<int> dark;
    };
    // The setting says "light", the title bar attribute says "dark", so 0 leads to 1 and 1 leads
    // to 0. Nothing in the last column means that no attribute may be set at all.
    const std::map<std::wstring, Case> table = {{L"dark", {0, false, 1}}, {L"light", {1, false, 0}},
        {L"absent", {std::nullopt, false, std::nullopt}},
        {L"text", {std::nullopt, true, std::nullopt}}};
    const Case &test = table.at(which);
    // Written before the host starts, because the first part of the test looks at what the host
    // does with the setting during its start.
    SetLightTheme(test.value, test.as_text);

    Host host{Launch{}};
    if (!host.WaitUntilShown()) {
        Fail(__LINE__, "the host showed no first frame" + Joined(host.Record()));
        // Each way out of this scenario after the start deletes the setting, so the value written
        // here does not reach a later run.
        SetLightTheme(std::nullopt);
        return;
    }
    HWND top = host.window();
    const std::string prefix
        = "dwm set attribute window=" + zq_test::HexPointer(top) + " attribute=20 size=4 value=";
    std::vector<std::string> record = host.Record();
    // Without this the cases that expect no attribute would also pass when the calls could not be
    // seen.
    EXPECT(Contains(record, "watching theme"), "the test engine can see the title-bar theme");
    const std::vector<std::string> themed = StartingWith(record, "dwm set attribute");
    if (test.dark) {
        // The list must hold exactly this one line, so a second call or a call for another window
        // fails as well.
        EXPECT(themed == std::vector<std::string>{prefix + std::to_string(*test.dark)},
            "the title bar follows the setting:" + Joined(themed));
    } else {
        EXPECT(
            themed.empty(), "an unreadable setting leaves the title bar alone:" + Joined(themed));
    }

    // A change of the setting reaches the title bar with the next colour change.
    const bool now_dark = !(test.dark && *test.dark == 1);
    SetLightTheme(now_dark ? 0 : 1);
    const size_t mark = host.Mark();
    EXPECT(Send(top, WM_DWMCOLORIZATIONCOLORCHANGED).value_or(-1) == 0,
        "the colour change is handled");
    const std::vector<std::string> changed = host.RecordSince(mark);
    // 0x0320 is the colour change message. The engine's hook sees it first, and the title bar is
    // set after that.
    EXPECT(InOrder(changed, {"hook message=0x0320", prefix + (now_dark ? "1" : "0")}),
        "the title bar follows the changed setting:" + Joined(changed));

    CloseAndExpectExitCode0(host);
    SetLightTheme(std::nullopt);
}

// GetFocus answers only for the caller's own thread, so the focus in the host is read through its
// thread information. If that fails, the zeroed structure gives null.
HWND FocusOf(DWORD thread_id)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(thread_id, &info);
    return info.hwndFocus;
}

void Messages()
{
    Host host{Launch{}};
    if (!host.WaitUntilShown()) {
        Fail(__LINE__, "the host showed no first frame" + Joined(host.Record()));
        return;
    }
    HWND top = host.window();
    HWND view = host.view();

    // WM_SIZE: the view follows the client area.
    size_t mark = host.Mark();
    // 900x600 is the outer size including the frame, which is why the view is compared with the
    // client area read afterwards. The move, stacking and activation flags leave everything but
    // the size alone.
    SetWindowPos(top, nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SIZE client = ClientSize(top);
    SIZE view_size = ClientSize(view);
    std::vector<std::string> since = host.RecordSince(mark);
    EXPECT(view_size.cx == client.cx && view_size.cy == client.cy,
        "after resizing, the view fills the client area");
    // 0x0005 is WM_SIZE. The hook line must come first, since the engine is offered the message
    // before the host resizes the view.
    EXPECT(
        InOrder(since, {"hook message=0x0005", Format("view size %ldx%ld", client.cx, client.cy)}),
        "WM_SIZE reaches the engine, then the view follows:" + Joined(since));

    // WM_ACTIVATE: the view gets the focus back.
    SendCommand(view, zq_test::kFocusTopLevel);
    // The focus has to leave the view first: setting it to a window that already has it sends no
    // WM_SETFOCUS, and no "view focus" line would follow.
    EXPECT(FocusOf(host.thread_id()) == top, "the focus was moved to the window");
    mark = host.Mark();
    // -1 stands in for a send that failed, so a timeout cannot pass as the expected 0.
    EXPECT(Send(top, WM_ACTIVATE, WA_ACTIVE, 0).value_or(-1) == 0, "WM_ACTIVATE is handled");
    since = host.RecordSince(mark);
    EXPECT(FocusOf(host.thread_id()) == view, "activating gives the view the focus");
    EXPECT(InOrder(since, {"hook message=0x0006", "view focus"}),
        "WM_ACTIVATE reaches the engine, then the view is focused:" + Joined(since));

    // WM_FONTCHANGE: offered to the engine, then the engine reloads its fonts.
    mark = host.Mark();
    Send(top, WM_FONTCHANGE);
    since = host.RecordSince(mark);
    EXPECT(InOrder(since, {"hook message=0x001d", "reload system fonts"}),
        "WM_FONTCHANGE reloads the engine's fonts:" + Joined(since));

    // WM_DPICHANGED: the window takes the suggested rectangle, the view follows.
    mark = host.Mark();
    // Goes through the view because the suggested rectangle is passed as a pointer, which is valid
    // only inside the host's process. The command returns after the window has handled the
    // message.
    SendCommand(view, zq_test::kSendDpiChanged);
    RECT rect{};
    GetWindowRect(top, &rect);
    const RECT &suggested = zq_test::kSuggestedRect;
    EXPECT(rect.left == suggested.left && rect.top == suggested.top && rect.right == suggested.right
            && rect.bottom == suggested.bottom,
        "the window takes the suggested rectangle, got " + Format("(%ld, %ld)", rect.left, rect.top)
            + " " + Format("(%ld, %ld)", rect.right, rect.bottom));
    client = ClientSize(top);
    view_size = ClientSize(view);
    since = host.RecordSince(mark);
    EXPECT(view_size.cx == client.cx && view_size.cy == client.cy,
        "after the DPI change, the view fills the client area");
    // 0x02e0 is WM_DPICHANGED. Taking the new rectangle makes Windows send WM_SIZE, so the view is
    // resized along the same way as in the first check.
    EXPECT(InOrder(since,
               {"hook message=0x02e0", "hook message=0x0005",
                   Format("view size %ldx%ld", client.cx, client.cy)}),
        "WM_DPICHANGED reaches the engine, then the window and the view:" + Joined(since));

    CloseAndExpectExitCode0(host);
}

void HandledMessage()
{
    // A message the engine claims returns the engine's result and never
    // reaches the base handling, whose effect would show.
    for (const UINT message : {WM_CLOSE, WM_SIZE, WM_FONTCHANGE}) {
        const std::string name = message == WM_CLOSE ? "WM_CLOSE"
            : message == WM_SIZE                     ? "WM_SIZE"
                                                     : "WM_FONTCHANGE";
        Launch launch;
        // The test engine reads the id as a decimal number, which is what to_wstring writes:
        // WM_CLOSE arrives as "16". A new host is started per message because the id is read when
        // the view controller is created.
        launch.environment = {{zq_test::kHandledMessageVariable, std::to_wstring(message)}};
        Host host(launch);
        if (!host.WaitUntilShown()) {
            Fail(__LINE__, name + ": the host showed no first frame" + Joined(host.Record()));
            continue;
        }
        HWND top = host.window();
        HWND view = host.view();
        const SIZE view_before = ClientSize(view);
        const size_t mark = host.Mark();
        std::optional<LRESULT> result;
        // A real resize is made here, so that a host which moved its view anyway would show it.
        // SetWindowPos does not hand back the answer to WM_SIZE, so the engine's result is checked
        // for the other two messages only.
        if (message == WM_SIZE) {
            SetWindowPos(top, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            result = Send(top, message);
            // An empty optional never equals a value, so a send that failed fails this check too.
            EXPECT(result == zq_test::kHandledResult, name + ": the engine's result is returned");
        }
        const std::vector<std::string> since = host.RecordSince(mark);
        char handled[64];
        std::snprintf(handled, sizeof(handled), "hook handled message=0x%04x", message);
        EXPECT(
            Contains(since, handled), name + ": the engine claimed the message:" + Joined(since));
        if (message == WM_CLOSE) {
            // The claimed close must have no effect. Both the window and the process are looked
            // at, since either could end without the other.
            EXPECT(IsWindow(top) && host.running(), name + ": the window was not destroyed");
            EXPECT(!Contains(since, "hook message=0x0002"), name + ": no WM_DESTROY followed");
        } else if (message == WM_SIZE) {
            const SIZE view_after = ClientSize(view);
            EXPECT(view_after.cx == view_before.cx && view_after.cy == view_before.cy,
                name + ": the view was not moved");
            EXPECT(!AnyStartsWith(since, "view size"), name + ": the view got no new size");
        } else {
            EXPECT(!Contains(since, "reload system fonts"), name + ": the fonts were not reloaded");
        }
        // Needed before closing: in the WM_CLOSE case the engine would otherwise claim that
        // message too, and the host would never end.
        SendCommand(view, zq_test::kStopHandling);
        CloseAndExpectExitCode0(host);
    }
}

void Arguments()
{
    struct Case
    {
        std::wstring command_line;
        std::vector<std::string> expected;
    };
    // The second case yields nine arguments, so its block starts with "argument_count=9". In the
    // literals a hex escape reaches as far as hex digits follow; it ends before the r of "rich"
    // and the z of "a\xD800z" only because these are none.
    const std::vector<Case> cases = {
        {L"", {}},
        // Quoting, an empty argument, non-ASCII text, a surrogate pair, and
        // unpaired surrogates (high, low, inside a word) that arrive as "".
        {L"first \"two words\" \"\" Z\u00fcrich \U0001F600 \xD800 \xDC00 a\xD800z last",
            {"first", "two words", "", "Z\xc3\xbcrich", "\xf0\x9f\x98\x80", "", "", "", "last"}},
    };
    for (const Case &test : cases) {
        Launch launch;
        launch.arguments = test.command_line;
        Host host(launch);
        if (!host.WaitUntilShown()) {
            Fail(__LINE__, "the host showed no first frame" + Joined(host.Record()));
            continue;
        }
        // Builds the block the test engine writes, from the count through the options line.
        // Without arguments the engine must get a null pointer, not an empty array.
        std::vector<std::string> expected
            = {"argument_count=" + std::to_string(test.expected.size())};
        for (size_t i = 0; i < test.expected.size(); ++i) {
            expected.push_back("argument " + std::to_string(i) + "=" + test.expected[i]);
        }
        if (test.expected.empty())
            expected.push_back("arguments=<null>");
        expected.push_back("options=0,0");
        const std::vector<std::string> record = host.Record();
        std::vector<std::string> seen;
        // Copies the record from the count line through the options line, both included, and
        // compares it as a whole. A missing, extra or misplaced argument therefore fails.
        bool inside = false;
        for (const std::string &line : record) {
            if (line.rfind("argument_count=", 0) == 0)
                inside = true;
            if (inside)
                seen.push_back(line);
            if (line.rfind("options=", 0) == 0)
                break;
        }
        EXPECT(seen == expected, "the arguments arrive in order:" + Joined(seen));
        CloseAndExpectExitCode0(host);
    }
}

void MissingLibrary()
{
    const std::vector<std::wstring> libraries = {L"engine.dll", L"app_links_plugin.dll",
        L"file_selector_plugin.dll", L"geolocation_plugin.dll", L"url_launcher_plugin.dll"};
    // The first row leaves nothing out, so a failure below is the missing
    // library's and not the copy's.
    std::vector<std::wstring> missing_cases = {L""};
    missing_cases.insert(missing_cases.end(), libraries.begin(), libraries.end());
    for (const std::wstring &missing : missing_cases) {
        // Each case gets a folder of its own, because Windows searches the executable's folder for
        // its libraries; one left over from another case would hide the gap.
        const std::wstring folder
            = WorkFolder() + L"\\without_" + (missing.empty() ? L"nothing" : missing);
        CreateDirectoryW(folder.c_str(), nullptr);
        std::vector<std::wstring> files = {L"zenqua.exe"};
        files.insert(files.end(), libraries.begin(), libraries.end());
        for (const std::wstring &file : files) {
            const std::wstring target = folder + L"\\" + file;
            // The target is deleted even when the file is the missing one, so that no earlier copy
            // can stand in for it.
            DeleteFileW(target.c_str());
            if (file != missing) {
                EXPECT(CopyFileW((DriverFolder() + L"\\" + file).c_str(), target.c_str(), FALSE),
                    "copied " + Narrow(file));
            }
        }
        Launch launch;
        launch.folder = folder;
        Host host(launch);
        // The complete copy must start and close normally. The other cases have no window and go
        // straight to the exit code.
        if (missing.empty()) {
            EXPECT(host.WaitUntilShown(), "the complete copy starts");
            CloseAndExpectExitCode0(host);
            continue;
        }
        const std::optional<DWORD> code = host.WaitForExit();
        // 0xC0000135 is the status STATUS_DLL_NOT_FOUND. The loader ends the process with it
        // before any code of the program runs, which is why the record has to be empty as well.
        EXPECT(code.has_value() && *code == static_cast<DWORD>(0xC0000135),
            "without " + Narrow(missing) + " Windows refuses to start the host, exit code "
                + std::to_string(code.value_or(0)));
        const std::vector<std::string> record = host.Record();
        EXPECT(record.empty(),
            "without " + Narrow(missing) + " no step of the host ran:" + Joined(record));
    }
}

std::wstring VersionString(const std::vector<BYTE> &block, const wchar_t *name)
{
    wchar_t *value = nullptr;
    UINT length = 0;
    // The block is named by language 0409 and code page 04e4, which is 1252 in hex. These are the
    // two numbers Resources checks in the translation entry, so they must change together.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void **>(&value), &length)
        || value == nullptr) {
        return L"<missing>";
    }
    // The length may include the terminator, which must not become part of the string. A value
    // "zenqua" with length 7 is returned with 6 characters.
    return std::wstring(value, length > 0 && value[length - 1] == 0 ? length - 1 : length);
}

// Reads the finished executable as a file and never starts it. The expected product texts are
// macros that the build has to define.
void Resources()
{
    const std::wstring program = DriverFolder() + L"\\zenqua.exe";

    // Version block, as the application reads it at run time.
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    std::vector<BYTE> block(size);
    EXPECT(size > 0 && GetFileVersionInfoW(program.c_str(), 0, size, block.data()),
        "the executable has a version block");
    WORD *translation = nullptr;
    UINT translation_size = 0;
    // The order of the conditions matters: the pointer is read only after the query succeeded and
    // the entry holds exactly one pair of two words.
    EXPECT(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
               reinterpret_cast<void **>(&translation), &translation_size)
            && translation_size == 2 * sizeof(WORD) && translation[0] == 0x0409
            && translation[1] == 1252,
        "the version block is US English in code page 1252");
    // Expected values come from the build, so the check follows a changed version; the check on
    // fixed texts below has to be updated by hand.
    const std::wstring product = ZQ_EXPECTED_PRODUCT_NAME;
    const std::wstring version = ZQ_EXPECTED_PRODUCT_VERSION;
    const std::vector<std::pair<const wchar_t *, std::wstring>> strings
        = {{L"ProductName", product}, {L"InternalName", product}, {L"FileDescription", product},
            {L"OriginalFilename", product + L".exe"}, {L"FileVersion", version},
            {L"ProductVersion", version}, {L"CompanyName", ZQ_EXPECTED_COMPANY_NAME},
            {L"LegalCopyright", ZQ_EXPECTED_LEGAL_COPYRIGHT}};
    for (const auto &[name, expected] : strings) {
        const std::wstring value = VersionString(block, name);
        EXPECT(value == expected, Narrow(name) + " is " + Narrow(value));
    }
    EXPECT(product == L"zenqua" && version == L"1.0.9+112", "the product's version entries");

    // The fixed numbers agree with the version text "a.b.c+d".
    unsigned parts[4] = {};
    // swscanf returns the number of fields it filled, so 4 means that all parts, including the one
    // after the plus sign, were present.
    EXPECT(
        swscanf(version.c_str(), L"%u.%u.%u+%u", &parts[0], &parts[1], &parts[2], &parts[3]) == 4,
        "the version text has a build number");
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT fixed_size = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &fixed_size)
        && fixed != nullptr) {
        // Each half holds two 16-bit parts. For "1.0.9+112", `high` is 1 << 16 | 0 = 65536 and
        // `low` is 9 << 16 | 112 = 589936. Each part must stay below 65536 or it would spill into
        // its neighbour.
        const DWORD high = (parts[0] << 16) | parts[1];
        const DWORD low = (parts[2] << 16) | parts[3];
        EXPECT(fixed->dwFileVersionMS == high && fixed->dwFileVersionLS == low,
            "the fixed file version is " + Narrow(version));
        EXPECT(fixed->dwProductVersionMS == high && fixed->dwProductVersionLS == low,
            "the fixed product version is " + Narrow(version));
        EXPECT(fixed->dwFileType == VFT_APP, "the file type is application");
    } else {
        Fail(__LINE__, "the version block has fixed numbers");
    }

    // Maps the file for its resources only: no code of the executable runs and its libraries are
    // not loaded.
    HMODULE module = LoadLibraryExW(
        program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        Fail(__LINE__, "the executable's resources can be read");
        return;
    }

    // Icon group 101: ten images, each of the size and depth its entry names.
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(IDI_APP_ICON), RT_GROUP_ICON);
    // The pointer leads into the mapped module and stays valid until FreeLibrary at the end;
    // locked resources need no release of their own.
    const BYTE *directory
        = group ? static_cast<const BYTE *>(LockResource(LoadResource(module, group))) : nullptr;
    if (directory == nullptr) {
        Fail(__LINE__, "icon group 101 exists");
    } else {
        // The group starts with three words, the third being the number of images. Entries of 14
        // bytes follow: width and height in one byte each, the depth at offset 6 and the id of the
        // RT_ICON resource at offset 12.
        const WORD count = *reinterpret_cast<const WORD *>(directory + 4);
        // A multiset ignores the order of the images but still notices the same format occurring
        // twice.
        std::multiset<std::pair<int, int>> formats;
        for (WORD i = 0; i < count; ++i) {
            const BYTE *entry = directory + 6 + 14 * i;
            // One byte holds at most 255, so the format writes 256 as 0.
            const int width = entry[0] == 0 ? 256 : entry[0];
            const int height = entry[1] == 0 ? 256 : entry[1];
            const WORD bits = *reinterpret_cast<const WORD *>(entry + 6);
            const WORD id = *reinterpret_cast<const WORD *>(entry + 12);
            formats.insert({width, bits});
            EXPECT(width == height, "icon images are square");
            HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(id), RT_ICON);
            const auto *header = image
                ? static_cast<const BITMAPINFOHEADER *>(LockResource(LoadResource(module, image)))
                : nullptr;
            // The height in the bitmap header covers the colour image and the mask stacked
            // together, so a 48 pixel icon says 96. An image stored as PNG has no such header and
            // fails here.
            EXPECT(header != nullptr && header->biWidth == width && header->biHeight == 2 * height
                    && header->biBitCount == bits,
                "icon image " + std::to_string(width) + "/" + std::to_string(bits)
                    + " holds what its entry says");
            // Loading the image shows that Windows accepts its data, not just its header. The size
            // is passed so that this very image is made without scaling.
            HICON icon = header ? CreateIconFromResourceEx(
                             reinterpret_cast<BYTE *>(const_cast<BITMAPINFOHEADER *>(header)),
                             SizeofResource(module, image), TRUE, 0x00030000, width, height, 0)
                                : nullptr;
            EXPECT(icon != nullptr,
                "icon image " + std::to_string(width) + "/" + std::to_string(bits) + " loads");
            if (icon)
                DestroyIcon(icon);
        }
        const std::multiset<std::pair<int, int>> expected = {{256, 32}, {48, 4}, {48, 8}, {48, 32},
            {32, 4}, {32, 8}, {32, 32}, {16, 4}, {16, 8}, {16, 32}};
        EXPECT(
            formats == expected, "icon group 101 has the ten images, got " + std::to_string(count));
    }

    // The manifest: one, with the execution level, DPI awareness and system.
    int manifests = 0;
    // Counts manifests under every id, because the lookup by id 1 below would not notice a second
    // one. The callback captures nothing, so the counter is passed as a pointer.
    EnumResourceNamesW(
        module, RT_MANIFEST,
        [](HMODULE, LPCWSTR, LPWSTR, LONG_PTR counter) -> BOOL {
            ++*reinterpret_cast<int *>(counter);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&manifests));
    EXPECT(manifests == 1, "the executable has one manifest");
    HRSRC manifest_resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (manifest_resource == nullptr) {
        Fail(__LINE__, "the manifest is the process manifest");
    } else {
        // Resource data has no terminator, so the string is built with the size of the resource.
        const std::string manifest(
            static_cast<const char *>(LockResource(LoadResource(module, manifest_resource))),
            SizeofResource(module, manifest_resource));
        // Counts occurrences, so that an entry given twice fails just like one that is absent.
        const auto count = [&](const std::string &needle) {
            size_t found = 0;
            for (size_t at = manifest.find(needle); at != std::string::npos;
                 at = manifest.find(needle, at + 1))
                ++found;
            return found;
        };
        EXPECT(count("level=\"asInvoker\" uiAccess=\"false\"") == 1,
            "the manifest asks for asInvoker");
        EXPECT(count(">PerMonitorV2<") == 1, "the manifest declares PerMonitorV2");
        // One entry in total and one with this id together mean that no other system is listed.
        EXPECT(count("<supportedOS ") == 1
                && count("Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"") == 1,
            "the manifest names Windows 10 and later only");
    }
    FreeLibrary(module);
}

} // namespace

// Runs the one scenario named on the command line. Exit code 2 means the scenario or its case is
// unknown, as opposed to 1 for failed checks. The error mode set first is inherited by the hosts
// started later, so it has to stay ahead of the scenarios.
int wmain(int argc, wchar_t **argv)
{
    // A missing library must end the host, not open an error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const std::wstring scenario = argc > 1 ? argv[1] : L"";
    const std::wstring which = argc > 2 ? argv[2] : L"";
    if (scenario == L"start_and_close") {
        StartAndClose();
    } else if (scenario == L"refused_view_controller") {
        RefusedViewController();
    } else if (scenario == L"console" && (which == L"parent" || which == L"debugger")) {
        Console(which);
    } else if (scenario == L"dpi" && (which == L"96" || which == L"120" || which == L"144")) {
        Dpi(which);
    } else if (scenario == L"theme"
        && (which == L"dark" || which == L"light" || which == L"absent" || which == L"text")) {
        Theme(which);
    } else if (scenario == L"messages") {
        Messages();
    } else if (scenario == L"handled_message") {
        HandledMessage();
    } else if (scenario == L"arguments") {
        Arguments();
    } else if (scenario == L"missing_library") {
        MissingLibrary();
    } else if (scenario == L"resources") {
        Resources();
    } else {
        std::fprintf(stderr, "unknown scenario\n");
        return 2;
    }
    // After a failure the work folder stays and its path is printed, so the records and streams of
    // each run can be read. It is removed only when every check held.
    if (failures != 0) {
        std::fprintf(stderr, "records of the runs: %s\n", Narrow(WorkFolder()).c_str());
        return 1;
    }
    RemoveTree(WorkFolder());
    return 0;
}
