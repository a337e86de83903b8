#pragma once
// Reads a whole EnSim table file with the header library, in the order a reader of the system's
// files follows: Init the records, split each header line into keyword and rest, fold the keyword
// to lower case, offer it to the kind's header parser and then to its column-metadata parser,
// stop at ":endheader"; then skip the header with GoToStartOfData and count the data lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EF_ColumnMetaData.h"
#include "EF_DataSection.h"
#include "EF_Module.h"
#include "TextFileReader.h"

namespace ensim_read_back {

template <class Header, class Columns>
struct EnSimTable {
    bool opened = false;
    Header header;
    Columns columns;
    bool endHeaderSeen = false;
    std::vector<std::string> notTaken;  // keywords that no parser of the kind knows
    std::vector<std::string> rejected;  // keywords a parser refused (status -1)
    std::int32_t dataLines = 0;
    std::vector<std::string> data;      // the lines after the header, as read
};

template <class Header, class Columns>
EnSimTable<Header, Columns> ReadEnSimTable(const std::string& path, void (*initHeader)(Header&),
                                           int (*parseHeader)(Header&, std::string_view, int, std::string&),
                                           void (*initColumns)(Columns&),
                                           int (*parseColumns)(Columns&, std::string_view, int, std::string&)) {
    EnSimTable<Header, Columns> table;
    initHeader(table.header);
    initColumns(table.columns);

    TextFileReader file(path);
    if (!file.IsOpen()) return table;
    table.opened = true;

    std::string_view line;
    while (file.NextRecord(line)) {
        // Fields as wide as the line, so that no keyword or value is cut.
        std::string keyword(line.size(), ' ');
        std::string rest(line.size(), ' ');
        if (SplitLine(line, keyword, rest) == 0) continue;
        ToLowerCase(keyword);
        const int keyLen = static_cast<int>(LenTrim(keyword));
        if (keyword[0] == '#') continue;
        if (TextEqual(keyword, ":endheader")) {
            table.endHeaderSeen = true;
            break;
        }
        int status = parseHeader(table.header, keyword, keyLen, rest);
        if (status == 0) status = parseColumns(table.columns, keyword, keyLen, rest);
        if (status == 0) table.notTaken.emplace_back(TrimBlanks(keyword));
        if (status < 0) table.rejected.emplace_back(TrimBlanks(keyword));
    }

    // Counting leaves the file at its end: the data are read from a second opening.
    TextFileReader counting(path);
    table.dataLines = CountDataLinesAfterHeader(counting);

    TextFileReader reading(path);
    GoToStartOfData(reading);
    while (reading.NextRecord(line)) table.data.emplace_back(line);
    return table;
}

using LvlTable = EnSimTable<LvlParam, LvlColumnMetaData>;

inline LvlTable ReadLvlTable(const std::string& path) {
    return ReadEnSimTable<LvlParam, LvlColumnMetaData>(path, InitLvlParam, ParseLvlParam, InitLvlColumnMetaData,
                                                       ParseLvlColumnMetaData);
}

using FlowTable = EnSimTable<FlowParam, FlowColumnMetaData>;

inline FlowTable ReadFlowTable(const std::string& path) {
    return ReadEnSimTable<FlowParam, FlowColumnMetaData>(path, InitFlowParam, ParseFlowParam, InitFlowColumnMetaData,
                                                         ParseFlowColumnMetaData);
}

}  // namespace ensim_read_back
