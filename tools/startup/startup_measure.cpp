// Measures how long a program takes to put its first frame on screen, and its
// peak resident memory, against a yardstick program, in alternating runs under
// a private Xvfb. Both programs report their first frame through the start-up
// probe (ZQ_STARTUP_PROBE).
//
//   startup_measure [--runs N] [--settle-ms M] [--returning] [--cpus LIST]
//                   -- PROGRAM [ARGS...] -- YARDSTICK [ARGS...]
//
// Each run starts the program with a fresh preference folder (XDG_CONFIG_HOME
// and HOME point into a new temporary folder), waits for its first frame,
// lets it run on for the settle time, ends it and reads its peak memory. The
// folder is empty for a first start; with --returning it holds the store of a
// user who has chosen a language (German) and a site and seen the
// introduction. --cpus keeps both programs on the listed processors (as
// "0,1"), so that they compete for the same ones. The ratios are taken pair by
// pair, program over the yardstick that ran beside it, and the machine's load
// is printed before and after, since a busy machine widens them.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

struct Sample
{
    double firstFrameMs = -1;
    double peakMiB = 0;
};

struct Xvfb
{
    pid_t pid = -1;
    std::string display;
};

Xvfb startXvfb()
{
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    Xvfb server;
    server.pid = fork();
    if (server.pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
            "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buffer[32] = {};
    ssize_t got = 0;
    pollfd wait{fds[0], POLLIN, 0};
    while (got < 1 || buffer[got - 1] != '\n') {
        if (poll(&wait, 1, 10000) <= 0)
            break;
        const ssize_t n = read(fds[0], buffer + got, sizeof buffer - 1 - got);
        if (n <= 0)
            break;
        got += n;
    }
    close(fds[0]);
    if (got < 2) {
        std::fputs("startup_measure: Xvfb did not start (is it installed?)\n", stderr);
        kill(server.pid, SIGTERM);
        std::exit(2);
    }
    server.display = ":" + std::string(buffer, static_cast<size_t>(got - 1));
    return server;
}

std::string makeTempFolder()
{
    char pattern[] = "/tmp/zq-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

// The preference store of a returning user, where the program keeps it
// (QSettings' INI file under the organisation's folder), in the groups of
// its types.
void writeReturningStore(const std::string &home)
{
    const std::filesystem::path folder
        = std::filesystem::path(home) / "config" / "Courtline Software";
    std::filesystem::create_directories(folder);
    std::ofstream store(folder / "zenqua.ini");
    store << "[bool]\n"
             "hasSelectedWebsite=true\n"
             "intro_seen=true\n"
             "language_dialog_shown=true\n"
             "\n"
             "[string]\n"
             "selected_language_code=de\n"
             "selected_website=https://tournaments.example.org\n";
}

// The 1, 5 and 15 minute load averages as the kernel gives them.
std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

bool pinTo(const std::string &list)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::stringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ',')) {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        CPU_SET(std::stoi(part), &set);
    }
    // Children inherit it.
    return CPU_COUNT(&set) > 0 && sched_setaffinity(0, sizeof set, &set) == 0;
}

void removeFolder(const std::string &path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        std::fprintf(stderr, "startup_measure: could not remove %s\n", path.c_str());
}

Sample runOnce(const std::vector<std::string> &command, const std::string &display, int settleMs,
    bool returning)
{
    const std::string home = makeTempFolder();
    if (returning)
        writeReturningStore(home);
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        // Its diagnostics would bury the figures.
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("ZQ_STARTUP_PROBE", "1", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        std::vector<char *> argv;
        for (const std::string &part : command)
            argv.push_back(const_cast<char *>(part.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    Sample sample;
    std::string output;
    pollfd wait{fds[0], POLLIN, 0};
    const double deadline = start + 30000;
    while (sample.firstFrameMs < 0 && nowMs() < deadline) {
        if (poll(&wait, 1, 200) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, static_cast<size_t>(n));
        const size_t at = output.find("first-frame ");
        if (at != std::string::npos && output.find('\n', at) != std::string::npos)
            sample.firstFrameMs = std::atof(output.c_str() + at + 12) - start;
    }
    if (sample.firstFrameMs >= 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    close(fds[0]);
    sample.peakMiB = usage.ru_maxrss / 1024.0;
    removeFolder(home);
    return sample;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Spread
{
    double low = 0, middle = 0, high = 0;
};

Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values.front(), median(values), values.back()};
}

void usage()
{
    std::fputs("usage: startup_measure [--runs N] [--settle-ms M] [--returning] [--cpus LIST] -- "
               "PROGRAM [ARGS...] -- YARDSTICK [ARGS...]\n",
        stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 15;
    int settleMs = 1500;
    bool returning = false;
    std::string cpus;
    std::vector<std::string> commands[2];
    int part = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (part < 0 && argument == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (part < 0 && argument == "--settle-ms" && i + 1 < argc) {
            settleMs = std::max(0, std::atoi(argv[++i]));
        } else if (part < 0 && argument == "--returning") {
            returning = true;
        } else if (part < 0 && argument == "--cpus" && i + 1 < argc) {
            cpus = argv[++i];
        } else if (argument == "--" && part < 1) {
            ++part;
        } else if (part >= 0) {
            commands[part].push_back(argument);
        } else {
            usage();
        }
    }
    if (commands[0].empty() || commands[1].empty())
        usage();
    if (!cpus.empty() && !pinTo(cpus)) {
        std::fprintf(stderr, "startup_measure: cannot keep to processors %s\n", cpus.c_str());
        return 2;
    }
    const std::string loadBefore = loadAverage();

    const Xvfb server = startXvfb();
    std::vector<double> times[2], memory[2];
    std::vector<double> timeRatios, memoryRatios;
    int failures = 0;
    // One warm-up run of each fills the file cache, so the first pair is not
    // the one that reads the libraries from disk.
    for (int which = 0; which < 2; ++which)
        runOnce(commands[which], server.display, 0, returning);
    for (int run = 0; run < runs; ++run) {
        // Alternate which one goes first, so neither always runs on a cache
        // the other has just warmed.
        Sample pair[2];
        for (int step = 0; step < 2; ++step) {
            const int which = (run + step) % 2;
            pair[which] = runOnce(commands[which], server.display, settleMs, returning);
            if (pair[which].firstFrameMs < 0) {
                ++failures;
                std::fprintf(stderr, "startup_measure: %s showed no first frame\n",
                    commands[which][0].c_str());
                continue;
            }
            times[which].push_back(pair[which].firstFrameMs);
            memory[which].push_back(pair[which].peakMiB);
        }
        if (pair[0].firstFrameMs > 0 && pair[1].firstFrameMs > 0 && pair[1].peakMiB > 0) {
            timeRatios.push_back(pair[0].firstFrameMs / pair[1].firstFrameMs);
            memoryRatios.push_back(pair[0].peakMiB / pair[1].peakMiB);
        }
    }
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);

    const double time0 = median(times[0]), time1 = median(times[1]);
    const double mem0 = median(memory[0]), mem1 = median(memory[1]);
    const Spread timeRatio = spreadOf(timeRatios), memoryRatio = spreadOf(memoryRatios);
    std::printf("%s start: %d pairs, settle %d ms, %d without a first frame%s%s\n",
        returning ? "returning" : "first", runs, settleMs, failures,
        cpus.empty() ? "" : ", on processors ", cpus.c_str());
    std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
        loadAverage().c_str());
    std::printf("first frame, median: program %.1f ms, yardstick %.1f ms\n", time0, time1);
    std::printf("peak resident memory, median: program %.1f MiB, yardstick %.1f MiB\n", mem0, mem1);
    std::printf("ratio of each pair, min / median / max: first frame %.2f / %.2f / %.2f, "
                "peak memory %.2f / %.2f / %.2f\n",
        timeRatio.low, timeRatio.middle, timeRatio.high, memoryRatio.low, memoryRatio.middle,
        memoryRatio.high);
    return failures ? 1 : 0;
}
