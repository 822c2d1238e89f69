#pragma once

#include <QString>

#include <atomic>
#include <thread>

// What the program does for the user's safety at every start, in the background so the
// windows never wait for it: the left-overs of a crash removed, and the day's automatic
// copy of the program folder taken. The program's end stops it between two files.
class StartChores {
public:
    explicit StartChores(const QString& programFolder);
    ~StartChores();
    StartChores(const StartChores&) = delete;
    StartChores& operator=(const StartChores&) = delete;

private:
    std::atomic_bool m_stop{false};
    std::thread m_thread;
};
