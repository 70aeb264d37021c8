/*
 * Runs one server in the foreground until SIGINT or SIGTERM: the game's own, or with --bad the one
 * that answers wrongly. The options are read first, then the signals are blocked, and only then
 * does a server start its threads. The main thread sleeps in sigwait, and leaving the scope
 * destroys the server.
 */
#include "base/Fault.h"
#include "server/BadServer.h"
#include "server/GameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

void logRequest(const std::string& target, int status)
{
    // A control byte could drive the terminal, so it becomes '?'. Reading each byte as unsigned
    // keeps UTF-8 bytes, which may be negative as char, from counting as less than a space.
    std::string printable = target;
    std::ranges::replace_if(
        printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, '?');
    fmt::print("{} {}\n", status, printable);
    // Into a pipe or file, stdout would otherwise hold lines back until its buffer fills.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::string host = GameServer::loopback;
    int port = 8080;
    CLI::App options("The server of ほしなぎ, alone. Point the game at it with the setting \"domain\".",
                     "hoshinagi-server");
    options.add_option("--host", host, "The address to listen on")->capture_default_str();
    options.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    std::string bad;
    options.add_option("--bad", bad,
                       "Answer every request wrongly: huge, random, nul, error, trickle, closed, loop, "
                       "to-file, short or deep");
    CLI11_PARSE(options, argc, argv);
    const std::optional<BadServer::Answer> badAnswer = BadServer::answerNamed(bad);
    if (!bad.empty() && !badAnswer) {
        fmt::print(stderr, "hoshinagi-server: --bad: there is no answer \"{}\"\n", bad);
        return 1;
    }

    // Blocked before any thread starts, so that only this one hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        int signal = 0;
        if (badAnswer) {
            BadServer server(*badAnswer);
            fmt::print(stderr, "Answering {} on {}:{}\n", bad, host, server.start(host, port));
            sigwait(&stops, &signal);
            return 0;
        }
        // The pages are found beside the executable, whatever the working directory is.
        GameServer server(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/pages", logRequest);
        fmt::print(stderr, "Listening on {}:{}\n", host, server.start(host, port));
        sigwait(&stops, &signal);
    } catch (const FatalError& error) {
        fmt::print(stderr, "hoshinagi-server: {}\n", error.what());
        return 1;
    }
}
