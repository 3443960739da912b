// Benchmarks of the host program (not part of the tests):
//   cmake --build build --target cadhost_bench && build/bin/cadhost_bench
// Start-up of the host program with the plug-in, against the bare loading of the plug-in and the
// modules: each run a process of its own; the time is the real time, the counter cpu_ms the
// processor time of the child (user and system), which a loaded machine disturbs less.
// STV_BENCH_BEFORE=<folder of another build's programs> measures that build beside this one in the
// same run; with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true the runs of
// the two builds take turns and see the same load of the machine. The benchmark and its children
// keep to the processor it starts on: a child moved between processors as it runs starts cold on
// the next one, which spreads the times far more than the differences measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sched.h>
#include <sstream>
#include <spawn.h>
#include <string>
#include <utility>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

// Runs a program to its end, its output dropped; its exit status, -1 when it did not end by itself.
// Adds the child's processor time to cpuSeconds.
int Run(const std::vector<std::string>& args, double& cpuSeconds)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    const int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (r != 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
    cpuSeconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                  (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A scratch folder for the host program's registry stores, settings and script, removed at the end.
class CScratch
{
public:
    CScratch()
    {
        // Taken once: the scratch folder is the host program's TMP.
        static const fs::path base = fs::temp_directory_path();
        std::string folder = (base / "stv_bench_XXXXXX").string();
        if (mkdtemp(folder.data())) m_folder = folder;
        setenv("STV_REGISTRY_DIR", (m_folder / "registry").c_str(), 1);
        setenv("STV_DRIVE_ROOT", m_folder.c_str(), 1);
        setenv("TMP", m_folder.c_str(), 1);
        std::ofstream(m_folder / "empty.scr");
    }
    ~CScratch()
    {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }

private:
    fs::path m_folder;
};

void RunEachTime(benchmark::State& state, const std::vector<std::string>& args)
{
    // The first run sets up the registry of a fresh machine and is not counted.
    double cpu = 0;
    if (Run(args, cpu) != 0)
    {
        state.SkipWithError(("cannot run " + args[0]).c_str());
        return;
    }
    cpu = 0;
    for (auto _ : state)
        if (Run(args, cpu) != 0) state.SkipWithError(("cannot run " + args[0]).c_str());
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3 / std::max<double>(1, state.iterations()));
}

// The host program of the folder loads the plug-in, which loads and sets up the modules, opens a
// new drawing, runs an empty script and quits.
std::vector<std::string> HostCommand(const std::string& folder, const CScratch& scratch)
{
    return {folder + "/cadhost", scratch.Path("empty.scr")};
}

void HostStartUpWithThePlugIn(benchmark::State& state, const std::string& folder)
{
    CScratch scratch;
    RunEachTime(state, HostCommand(folder, scratch));
}

// The bound: a process that only loads the plug-in and the modules of the folder.
std::vector<std::string> BareCommand(const std::string& folder)
{
    return {fs::read_symlink("/proc/self/exe").string(), "--load-modules", folder};
}

void BareLoadOfTheModules(benchmark::State& state, const std::string& folder)
{
    CScratch scratch;
    RunEachTime(state, BareCommand(folder));
}

// The two above in pairs: each iteration runs the host program and the bare loading one after the
// other (which first alternates), so both see the same load of the machine, however it drifts
// while the benchmark runs. The counter ratio is the median of the pairs' host-over-bare ratios.
void HostStartUpOverBareLoad(benchmark::State& state, const std::string& folder)
{
    CScratch scratch;
    const std::vector<std::string> commands[2] = {HostCommand(folder, scratch), BareCommand(folder)};
    // The first runs set up the registry of a fresh machine and are not counted.
    double cpu = 0;
    for (const std::vector<std::string>& command : commands)
        if (Run(command, cpu) != 0)
        {
            state.SkipWithError(("cannot run " + command[0]).c_str());
            return;
        }
    std::vector<double> ratios;
    double hostSeconds = 0, bareSeconds = 0;
    for (auto _ : state)
    {
        double seconds[2];
        for (int k = 0; k < 2; ++k)
        {
            const int which = (k + (int)ratios.size()) % 2;
            const auto start = std::chrono::steady_clock::now();
            if (Run(commands[which], cpu) != 0)
                state.SkipWithError(("cannot run " + commands[which][0]).c_str());
            seconds[which] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        hostSeconds += seconds[0];
        bareSeconds += seconds[1];
        ratios.push_back(seconds[0] / seconds[1]);
    }
    if (ratios.empty()) return;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["host_ms"] = hostSeconds * 1e3 / ratios.size();
    state.counters["bare_ms"] = bareSeconds * 1e3 / ratios.size();
}

// The example drawing with its bar copied n times onto a square grid 100 m apart, each copy under a
// handle of its own: a drawing of n bars of one position as a user saved it, graphics included.
std::string GridDrawing(int bars)
{
    std::ifstream in(STV_SOURCE_DIR "/scripts/demo-positions.dxf", std::ios::binary);
    const std::string demo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t begin = demo.find("  0\nS4SIPKA\n");
    const size_t end = demo.find("  0\n", begin + 4);
    if (begin == std::string::npos || end == std::string::npos) return "";
    std::vector<std::pair<std::string, std::string>> groups;
    std::istringstream lines(demo.substr(begin, end - begin));
    for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);)
        groups.emplace_back(code, value);
    // The bar's transform: the rows of a 3 x 4 matrix after its class marker, the moves 4th and 8th.
    std::vector<size_t> matrix;
    bool bar = false;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        bar = bar || (groups[i].first == "100" && groups[i].second == "ASipka");
        if (bar && groups[i].first == " 40") matrix.push_back(i);
    }
    if (matrix.size() < 12 || groups.size() < 2 || groups[1].first != "  5") return "";
    const int side = (int)std::ceil(std::sqrt((double)bars));
    std::string copies;
    char text[32];
    for (int i = 0; i < bars; ++i)
    {
        snprintf(text, sizeof text, "%X", 0x100000 + i);
        groups[1].second = text;
        snprintf(text, sizeof text, "%d", 10000 * (i % side));
        groups[matrix[3]].second = text;
        snprintf(text, sizeof text, "%d", 10000 * (i / side));
        groups[matrix[7]].second = text;
        for (const auto& [code, value] : groups)
            copies += code + "\n" + value + "\n";
    }
    return demo.substr(0, end) + copies + demo.substr(end);
}

// A script's step as the host program runs it after the OPEN of a drawing of n bars: the processor
// time of the host running the script with the step, less that of the same script without it, each
// iteration a pair of runs (which first alternates); the counters give the medians of the pairs
// (step_ms) and of the runs without the step (open_ms, the start-up and the open).
void HostScriptStep(benchmark::State& state, const std::string& folder, const std::string& before,
                    const std::string& step)
{
    CScratch scratch;
    const int bars = (int)state.range(0);
    const std::string drawing = "bars" + std::to_string(bars) + ".dxf";
    const std::string text = GridDrawing(bars);
    if (text.empty())
    {
        state.SkipWithError("no example bar");
        return;
    }
    std::ofstream(scratch.Path(drawing.c_str()), std::ios::binary) << text;
    const std::string open = "OPEN " + scratch.Path(drawing.c_str()) + "\n" + before;
    std::ofstream(scratch.Path("without.scr")) << open << "QUIT\n";
    std::ofstream(scratch.Path("with.scr")) << open << step << "QUIT\n";
    const std::vector<std::string> commands[2] = {{folder + "/cadhost", scratch.Path("with.scr")},
                                                  {folder + "/cadhost", scratch.Path("without.scr")}};
    double cpu = 0;
    for (const std::vector<std::string>& command : commands)
        if (Run(command, cpu) != 0)
        {
            state.SkipWithError(("cannot run " + command[0]).c_str());
            return;
        }
    std::vector<double> steps, opens;
    for (auto _ : state)
    {
        double seconds[2];
        for (int k = 0; k < 2; ++k)
        {
            const int which = (k + (int)steps.size()) % 2;
            double child = 0;
            if (Run(commands[which], child) != 0)
                state.SkipWithError(("cannot run " + commands[which][0]).c_str());
            seconds[which] = child;
        }
        steps.push_back(seconds[0] - seconds[1]);
        opens.push_back(seconds[1]);
    }
    if (steps.empty()) return;
    const auto median = [](std::vector<double>& v)
    {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    state.counters["step_ms"] = median(steps) * 1e3;
    state.counters["open_ms"] = median(opens) * 1e3;
}

// Loads the plug-in and the modules of the folder as the loader does and ends at once, before
// their statics end (which write settings); 0 when each loads.
[[noreturn]] void LoadModules(const std::string& folder)
{
    std::vector<std::string> names{"Stavrix7"};
    std::stringstream list(STV_MODULE_LIST);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    for (const std::string& name : names)
        if (!dlopen((folder + "/" + name + ".so").c_str(), RTLD_NOW | RTLD_LOCAL))
        {
            std::fprintf(stderr, "%s\n", dlerror());
            _exit(1);
        }
    _exit(0);
}

void RegisterFor(const std::string& folder, const std::string& suffix)
{
    benchmark::RegisterBenchmark(("BM_HostStartUpWithThePlugIn" + suffix).c_str(), HostStartUpWithThePlugIn,
                                 folder)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
    benchmark::RegisterBenchmark(("BM_BareLoadOfTheModules" + suffix).c_str(), BareLoadOfTheModules, folder)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
    benchmark::RegisterBenchmark(("BM_HostStartUpOverBareLoad" + suffix).c_str(), HostStartUpOverBareLoad,
                                 folder)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(4);
    // The first cursor move over a bar after the open, a later one, the visibility dialog
    // opened and closed with OK (the drawing regenerated), every bar moved into another position
    // (PPoz), the drawing's first report window opened and closed, and its close alone (the
    // script without it quits with the window open).
    const std::string hover = "HOVER 0,0\n", later = "HOVER 10000,0\n";
    const std::string vident = "Vident\ndialog 1015\nok\n";
    const std::string ppoz = "PPoz\nselect all:S4SIPKA\ndialog 10002\nitem 1089 \"7\"\nok\nenter\n";
    const std::string report = "Izv\nwindow CReportFrm\n";
    const std::pair<const char*, std::pair<std::string, std::string>> steps[] = {
        {"BM_HostFirstHoverAfterOpen", {"", hover}},
        {"BM_HostLaterHover", {hover, later}},
        {"BM_HostVident", {"", vident}},
        {"BM_HostPPoz", {"", ppoz}},
        {"BM_HostReport", {"", report + "close\n"}},
        {"BM_HostReportClose", {report, "close\n"}}};
    for (const auto& [name, script] : steps)
        benchmark::RegisterBenchmark((name + suffix).c_str(), HostScriptStep, folder, script.first,
                                     script.second)
            ->Arg(5000)
            ->Arg(50000)
            ->Arg(100000)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load-modules") == 0) LoadModules(argv[2]);
    const int processor = sched_getcpu();
    cpu_set_t one;
    CPU_ZERO(&one);
    if (processor >= 0) CPU_SET(processor, &one);
    if (processor < 0 || sched_setaffinity(0, sizeof one, &one) != 0)
        std::fprintf(stderr, "cadhost_bench: runs on every processor (cannot keep to one)\n");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The other build's cases first, named ".../before".
    const char* before = std::getenv("STV_BENCH_BEFORE");
    if (before && *before) RegisterFor(before, "/before");
    RegisterFor(STV_BIN_DIR, "");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
