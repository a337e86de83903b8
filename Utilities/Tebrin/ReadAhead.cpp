/*
 * Reads historical station files ahead of the run on worker threads. Each worker claims the next
 * station number from a shared counter and stores that file's plain data lines straight into the
 * level grid. It records in a PlainScan whether the file opened, the last values read and the line
 * where the run must take over. The run calls WaitFor station by station and blocks until that
 * scan is marked finished under the mutex.
 */
#include "ReadAhead.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <system_error>

#include "DataLineFastPath.h"
#include "LevelStore.h"

HistoricalScanner::HistoricalScanner(RunData& run, int workers)
    : run_(run), scans_(static_cast<std::size_t>(run.stationCount)), finished_(scans_.size(), 0) {
    try {
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Fewer workers then; with none, every station is read by the run itself.
    }
}

const PlainScan& HistoricalScanner::WaitFor(int k) {
    // With no worker started, nothing ever sets finished_, so waiting would never end.
    if (threads_.empty()) return scans_[static_cast<std::size_t>(k - 1)];  // not scanned
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return finished_[static_cast<std::size_t>(k - 1)] != 0; });
    return scans_[static_cast<std::size_t>(k - 1)];
}

void HistoricalScanner::Work() {
    TextFileReader file;
    for (;;) {
        const int k = next_.fetch_add(1);
        if (k > run_.stationCount || stop_) return;
        PlainScan scan;
        try {
            scan = Scan(k, file);
        } catch (...) {
            scan = PlainScan{};  // the run reads this station itself
        }
        file.Close();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            scans_[static_cast<std::size_t>(k - 1)] = scan;
            finished_[static_cast<std::size_t>(k - 1)] = 1;
        }
        // Wakes the run, which rechecks whether its own station is finished.
        done_.notify_all();
    }
}

PlainScan HistoricalScanner::Scan(int k, TextFileReader& file) {
    PlainScan scan;
    scan.scanned = true;
    const std::string_view idsta = run_.stations[k - 1].idsta.view();
    scan.opened = file.Open(HostPath(run_.fln[k - 1].view()));
    if (!scan.opened) return scan;
    std::string_view record;
    file.NextRecord(record);  // the first line is never data
    if (!IsPlainIdentifier(idsta)) {
        // Its lines cannot be matched plainly, so the run reads every line after the first.
        scan.resumeAt = file.RecordNumber() + 1;
        return scan;
    }
    DataLineValues v;
    while (!file.AtEnd()) {
        if (stop_) {
            // Marked unscanned, so the run reads the whole file itself.
            scan.scanned = false;
            return scan;
        }
        if (!file.NextRecord(record)) {
            scan.resumeAt = file.RecordNumber() + 1;  // the run meets the failed read itself
            return scan;
        }
        record = record.substr(0, std::min(record.size(), kLineWidth));
        if (record.size() < idsta.size() || std::memcmp(record.data(), idsta.data(), idsta.size()) != 0) continue;
        v.level = kNoValue;
        if (!ReadPlainDataLine(record, idsta, '/', true, v)) {
            // The resume point is this line itself, so the run rereads it with the general reader.
            scan.resumeAt = file.RecordNumber();
            return scan;
        }
        scan.readData = true;
        scan.last = v;
        StoreLevel(run_, k, v, Pass::historical);
    }
    return scan;
}

// Reading ahead pays when there are several stations and more than one core.
int ScanWorkers(const RunData& run) {
    if (!kUsePlainLineReader || run.stationCount < 2) return 0;
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores < 2) return 0;
    // At most four workers, however many cores there are.
    return static_cast<int>(std::min(cores, 4u));
}
