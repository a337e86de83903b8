#pragma once
// Reading the historical files ahead on worker threads.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "TextFileReader.h"
#include "WorkData.h"

// What a worker found in a station's historical file by reading its plain lines ahead of the
// run. Plain lines set every value they carry, so what they store does not depend on the lines
// of earlier stations; the first other line, and everything after it, is left to the run, which
// reads it in turn with the values as they then stand.
struct PlainScan {
    bool scanned = false;  // false: the run reads the whole file itself
    bool opened = false;
    long resumeAt = 0;     // the first line the run reads itself (0: none)
    bool readData = false; // a plain data line was read; `last` holds its values
    DataLineValues last;
};

// Worker threads scan the stations' historical files in turn (storing the levels of plain lines in
// the grid), while the run takes the stations in order with WaitFor.
class HistoricalScanner {
public:
    HistoricalScanner(RunData& run, int workers);
    ~HistoricalScanner() {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
    }
    HistoricalScanner(const HistoricalScanner&) = delete;
    HistoricalScanner& operator=(const HistoricalScanner&) = delete;

    // What the workers found in station k's file, once they are done with it.
    const PlainScan& WaitFor(int k);

private:
    void Work();
    PlainScan Scan(int k, TextFileReader& file);

    RunData& run_;
    std::vector<PlainScan> scans_;
    std::vector<char> finished_;
    std::atomic<int> next_{1};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
};

// How many workers read ahead: none with a single core, a single station, or the plain-line
// reader left out.
int ScanWorkers(const RunData& run);
