#pragma once
// Header records of the EnSim gridded (r2c) and table (tb0) files.
//
// Plain values built by composition: a specific record begins with the record it extends. A
// freshly constructed record holds blanks in every text and 0 in every number; the defaults a
// reader relies on come from the record's Init routine, which a reader applies once before
// parsing. Init routines reset only the fields they list: owned arrays and the attribute entries
// keep their contents.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FixedText.h"

// A run-time sized array owned by its record, indexed from 1 in the file's terms.
// It starts not created; Create(n) discards any old contents and makes n value-initialised
// elements (0 for numbers, blanks for texts).
template <class T>
class RecordArray {
public:
    bool Created() const { return created_; }
    void Create(int n) {
        items_.assign(n > 0 ? static_cast<std::size_t>(n) : 0, T{});
        created_ = true;
    }
    void Release() {
        items_.clear();
        items_.shrink_to_fit();
        created_ = false;
    }
    // Number of elements (0 when not created).
    int Size() const { return static_cast<int>(items_.size()); }

    // Element i, counted from 1.
    T& operator()(int i) { return items_[static_cast<std::size_t>(i - 1)]; }
    const T& operator()(int i) const { return items_[static_cast<std::size_t>(i - 1)]; }
    // Element i, counted from 0.
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
    bool created_ = false;
};

// A fixed-capacity list whose entries are counted from 1 (operator()) or from 0 (operator[]).
template <class T, std::size_t N>
struct FixedList : std::array<T, N> {
    T& operator()(int i) { return (*this)[static_cast<std::size_t>(i - 1)]; }
    const T& operator()(int i) const { return (*this)[static_cast<std::size_t>(i - 1)]; }
};

// ---------------------------------------------------------------------------------------------
// Keywords common to every header.

struct Attribute {
    FixedText<64> name;
    FixedText<16> units;
    std::int32_t number = 0;  // as written in the file
    std::int32_t spare = 0;
    RecordArray<float> val;   // one value per grid cell, loaded with the data
};

constexpr int kAttListCapacity = 1000;

struct EnSimParam {
    FixedList<Attribute, kAttListCapacity> attList;
    std::int32_t attCount = 0;    // entries 1..attCount are in use
    std::int32_t fileFormat = 0;  // 0 ascii, 1 binary
    FixedText<8> fileType;
    FixedText<32> application;
    FixedText<32> writtenBy;
    FixedText<32> creationDate;
    FixedText<32> dataType;
    FixedText<16> version;
    FixedText<64> name;
};

struct CoordSysParam {
    FixedText<12> projection;
    FixedText<12> ellipsoid;
    std::int32_t zone = 0;
};

// ---------------------------------------------------------------------------------------------
// Gridded (r2c) headers.

struct R2CParam {
    EnSimParam ensim;
    CoordSysParam coordSys;
    std::int32_t xCount = 0;
    std::int32_t yCount = 0;
    std::int32_t spare1 = 0;
    float xDelta = 0.0f;
    float yDelta = 0.0f;
    float xOrigin = 0.0f;
    float yOrigin = 0.0f;
    float angle = 0.0f;
    float unitConversion = 0.0f;
    std::int32_t spare2 = 0;
    FixedText<32> surveyDate;
    FixedText<32> surveyTime;
    FixedText<64> name;            // rain headers only
    FixedText<32> attributeUnits;  // rain headers only
};

struct ShedParam {
    R2CParam grid;
    float nominalGridSize_AL = 0.0f;
    float contourInterval = 0.0f;
    float elevConversion = 0.0f;
    std::int32_t classCount = 0;
    std::int32_t numRiverClasses = 0;
    std::int32_t totalNumOfGrids = 0;
    std::int32_t numGridsInBasin = 0;
    std::int32_t debugGridNo = 0;
    FixedText<128> sourceFileName;
};

struct RainParam {
    R2CParam grid;
    std::int32_t spare1 = 0;
    std::int32_t spare2 = 0;
};

struct TempParam {
    R2CParam grid;
};

struct GSMParam {
    R2CParam grid;
};

struct SWEParam {
    R2CParam grid;
    float initHeatDeficit = 0.0f;
};

// ---------------------------------------------------------------------------------------------
// Frames of an r2c data section.

struct TimeStamp {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t fraction = 0;  // digits after the decimal point of the seconds, as a whole number
};

struct FrameRecord {
    TimeStamp tStamp;
    std::int32_t frameNumber1 = 0;
    std::int32_t frameNumber2 = 0;
    std::int32_t spare1 = 0;
    std::int32_t spare2 = 0;
    FixedText<5> spareText;
};

// ---------------------------------------------------------------------------------------------
// Table (tb0) headers.

struct TB0Param {
    EnSimParam ensim;
    CoordSysParam coordSys;
    float unitConversion = 0.0f;
    std::int32_t deltaT = 0;
    FixedText<30> name;
};

struct FlowParam {
    TB0Param table;
    std::int32_t routingDeltaT = 0;
    FixedText<2> fillFlag;
};

struct Temp2Param {
    TB0Param table;
};

struct CourseParam {
    TB0Param table;
};

struct RagParam {
    TB0Param table;
};

struct ResvParam {
    TB0Param table;
};

struct LvlParam {
    TB0Param table;
};

struct DivParam {
    TB0Param table;
};

struct ResvInParam {
    TB0Param table;
};

// ---------------------------------------------------------------------------------------------
// Per-column metadata of a table. Every array holds colCount elements as counted on the line
// that created it.

struct TB0ColumnMetaData {
    std::int32_t colCount = 0;
    RecordArray<FixedText<64>> colName;
    RecordArray<FixedText<16>> colUnits;
    RecordArray<FixedText<8>> colType;
    RecordArray<float> colLocX;
    RecordArray<float> colLocY;
    RecordArray<float> colLocX1;
    RecordArray<float> colLocY1;
    RecordArray<float> elevation;
};

struct FlowColumnMetaData {
    TB0ColumnMetaData columns;
    RecordArray<float> colCoeff1;
    RecordArray<float> colCoeff2;
    RecordArray<float> colCoeff3;
    RecordArray<float> colCoeff4;
    RecordArray<float> colValue1;
};

struct ResvColumnMetaData {
    TB0ColumnMetaData columns;
    RecordArray<double> colCoeff1;
    RecordArray<double> colCoeff2;
    RecordArray<double> colCoeff3;
    RecordArray<double> colCoeff4;
    RecordArray<double> colCoeff5;
    RecordArray<float> colCoeff6;
    RecordArray<float> colCoeff7;
};

struct DivColumnMetaData {
    TB0ColumnMetaData columns;
    RecordArray<float> colValue1;
};

struct ResvInColumnMetaData {
    TB0ColumnMetaData columns;
    RecordArray<float> colValue1;
};

struct RagColumnMetaData {
    TB0ColumnMetaData columns;
};

struct LvlColumnMetaData {
    TB0ColumnMetaData columns;
};

struct CourseColumnMetaData {
    TB0ColumnMetaData columns;
};

// ---------------------------------------------------------------------------------------------
// Init routines: the defaults a reader starts from.

void InitAttribute(Attribute& a);
void InitEnSimParam(EnSimParam& p);
void InitCoordSysParam(CoordSysParam& p);

void InitR2CParam(R2CParam& p);
void InitShedParam(ShedParam& p);
void InitRainParam(RainParam& p);
void InitTempParam(TempParam& p);
void InitGSMParam(GSMParam& p);
void InitSWEParam(SWEParam& p);

void InitTimeStamp(TimeStamp& t);
void InitFrameRecord(FrameRecord& f);

void InitTB0Param(TB0Param& p);
void InitFlowParam(FlowParam& p);
void InitTemp2Param(Temp2Param& p);
void InitCourseParam(CourseParam& p);
void InitRagParam(RagParam& p);
void InitResvParam(ResvParam& p);
void InitLvlParam(LvlParam& p);
void InitDivParam(DivParam& p);
void InitResvInParam(ResvInParam& p);

void InitTB0ColumnMetaData(TB0ColumnMetaData& c);
void InitFlowColumnMetaData(FlowColumnMetaData& c);
void InitResvColumnMetaData(ResvColumnMetaData& c);
void InitDivColumnMetaData(DivColumnMetaData& c);
void InitResvInColumnMetaData(ResvInColumnMetaData& c);
void InitRagColumnMetaData(RagColumnMetaData& c);
void InitLvlColumnMetaData(LvlColumnMetaData& c);
void InitCourseColumnMetaData(CourseColumnMetaData& c);
