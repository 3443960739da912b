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
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <spawn.h>
#include <string>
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
