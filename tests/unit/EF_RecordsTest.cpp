/*
 * Checks the header and column records: what a new record holds, and which fields each Init
 * routine resets and which it leaves alone. The Dirty helpers put a non-default value into every
 * field, the Init routine runs, and the Expect helpers check reset fields against their defaults
 * and kept fields against the dirty values. Grid kinds hold an R2CParam in grid and table kinds a
 * TB0Param in table, so each kind's check reuses the shared helpers. The last test covers
 * RecordArray, a 1-based array that is zero-filled on every Create.
 */
#include "EF_Records.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts a value different from every default into each field of the common parts, so that a test
// sees both what an Init routine resets and what it leaves alone.
void Dirty(EnSimParam& p) {
    // attList is indexed from 1, and both entry 1 and entry 1000 are dirtied, so a reset of the
    // list anywhere would show.
    p.attList(1).name = "Flow";
    p.attList(1).number = 7;
    p.attList(1).val.Create(3);
    p.attList(1000).units = "mm";
    p.attCount = 5;
    p.fileFormat = 1;
    p.fileType = "x";
    // The four 32-character text fields share one type, so a single loop dirties them.
    for (FixedText<32>* t : {&p.application, &p.writtenBy, &p.creationDate, &p.dataType}) *t = "x";
    p.version = "x";
    p.name = "x";
}

void Dirty(CoordSysParam& p) {
    p.projection = "LATLONG";
    p.ellipsoid = "WGS84";
    p.zone = 17;
}

void Dirty(R2CParam& p) {
    Dirty(p.ensim);
    Dirty(p.coordSys);
    p.xCount = p.yCount = p.spare1 = p.spare2 = 9;
    p.xDelta = p.yDelta = p.xOrigin = p.yOrigin = p.angle = p.unitConversion = 9.0f;
    p.surveyDate = p.surveyTime = "x";
    // The name and attribute units are dirtied with values that ExpectR2CDefaultsKeepingTheRest
    // requires to survive the reset.
    p.name = "grid name";
    p.attributeUnits = "mm";
}

void Dirty(TB0Param& p) {
    Dirty(p.ensim);
    Dirty(p.coordSys);
    p.unitConversion = 9.0f;
    p.deltaT = 9;
    p.name = "level";
}

// The texts reset to "Unknown" and attCount to 0, while fileFormat and every part of the attribute
// entries, including the size of the values array, keep what Dirty put there.
void ExpectEnSimDefaultsKeepingTheRest(const EnSimParam& p) {
    for (std::string_view text : {p.fileType.view(), p.application.view(), p.writtenBy.view(),
                                  p.creationDate.view(), p.dataType.view(), p.version.view(), p.name.view()})
        EXPECT_EQ("Unknown", TrimBlanks(text));
    EXPECT_EQ(0, p.attCount);
    // The list and the format are not Init's to reset.
    EXPECT_EQ(1, p.fileFormat);
    EXPECT_EQ("Flow", p.attList(1).name.trimmed());
    EXPECT_EQ(7, p.attList(1).number);
    EXPECT_EQ(3, p.attList(1).val.Size());
    EXPECT_EQ("mm", p.attList(1000).units.trimmed());
}

void ExpectCoordSysDefaults(const CoordSysParam& p) {
    EXPECT_EQ("Cartesian", p.projection.trimmed());
    EXPECT_EQ("Unknown", p.ellipsoid.trimmed());
    EXPECT_EQ(0, p.zone);
}

// The grid's unit conversion resets to 1, the survey texts to "Unknown", and the counts, steps and
// origin to 0, but its name and attribute units are kept.
void ExpectR2CDefaultsKeepingTheRest(const R2CParam& p) {
    ExpectEnSimDefaultsKeepingTheRest(p.ensim);
    ExpectCoordSysDefaults(p.coordSys);
    for (int v : {p.xCount, p.yCount, p.spare1, p.spare2}) EXPECT_EQ(0, v);
    for (float v : {p.xDelta, p.yDelta, p.xOrigin, p.yOrigin, p.angle}) EXPECT_EQ(0.0f, v);
    EXPECT_EQ(1.0f, p.unitConversion);
    EXPECT_EQ("Unknown", p.surveyDate.trimmed());
    EXPECT_EQ("Unknown", p.surveyTime.trimmed());
    EXPECT_EQ("grid name", p.name.trimmed());
    EXPECT_EQ("mm", p.attributeUnits.trimmed());
}

// Unlike a grid, a table's unit conversion resets to 0; the table's name is kept.
void ExpectTB0DefaultsKeepingTheRest(const TB0Param& p) {
    ExpectEnSimDefaultsKeepingTheRest(p.ensim);
    ExpectCoordSysDefaults(p.coordSys);
    EXPECT_EQ(0.0f, p.unitConversion);
    EXPECT_EQ(0, p.deltaT);
    EXPECT_EQ("level", p.name.trimmed());
}

// The records are large (1000 attribute entries each); keep them off the stack.
template <class Record>
std::unique_ptr<Record> Fresh() {
    return std::make_unique<Record>();
}

// Before any Init, texts are blanks of their full width rather than "Unknown", numbers are 0, and
// no array is created.
TEST(EF_Records, FreshRecordsHoldBlanksAndZeros) {
    auto r2c = Fresh<R2CParam>();
    EXPECT_EQ(0, r2c->ensim.attCount);
    EXPECT_EQ(0, r2c->ensim.fileFormat);
    EXPECT_EQ(std::string(64, ' '), r2c->ensim.attList(1).name.view());
    EXPECT_EQ(0, r2c->ensim.attList(1000).number);
    EXPECT_FALSE(r2c->ensim.attList(1).val.Created());
    EXPECT_EQ(std::string(64, ' '), r2c->name.view());
    EXPECT_EQ(std::string(32, ' '), r2c->attributeUnits.view());
    EXPECT_EQ(0.0f, r2c->unitConversion);

    EXPECT_EQ(std::string(128, ' '), Fresh<ShedParam>()->sourceFileName.view());
    EXPECT_EQ(std::string(30, ' '), Fresh<TB0Param>()->name.view());
    const FrameRecord frame;
    EXPECT_EQ(0, frame.frameNumber1);
    EXPECT_EQ(0, frame.frameNumber2);
    const TB0ColumnMetaData columns;
    EXPECT_FALSE(columns.colName.Created());
    EXPECT_FALSE(columns.elevation.Created());
    EXPECT_EQ(0, columns.elevation.Size());
}

// InitAttribute resets the texts to "Unknown" and the numbers to 0 but keeps the values array with
// its size and contents.
TEST(EF_Records, InitAttributeKeepsValues) {
    Attribute a;
    a.name = "Flow";
    a.units = "m3/s";
    a.number = 4;
    a.spare = 4;
    a.val.Create(2);
    a.val(2) = 3.5f;
    InitAttribute(a);
    EXPECT_EQ("Unknown", a.name.trimmed());
    EXPECT_EQ("Unknown", a.units.trimmed());
    EXPECT_EQ(0, a.number);
    EXPECT_EQ(0, a.spare);
    ASSERT_EQ(2, a.val.Size());
    EXPECT_EQ(3.5f, a.val(2));
}

TEST(EF_Records, InitR2CParamAndTheGridKinds) {
    auto r2c = Fresh<R2CParam>();
    Dirty(*r2c);
    InitR2CParam(*r2c);
    ExpectR2CDefaultsKeepingTheRest(*r2c);

    auto shed = Fresh<ShedParam>();
    Dirty(shed->grid);
    // The basin fields are dirtied with 9 so each reset shows; elevConversion resets to 1, the
    // others to 0, and the source file name is kept.
    shed->nominalGridSize_AL = shed->contourInterval = shed->elevConversion = 9.0f;
    shed->classCount = shed->numRiverClasses = shed->totalNumOfGrids = shed->numGridsInBasin = shed->debugGridNo = 9;
    shed->sourceFileName = "basin.map";
    InitShedParam(*shed);
    ExpectR2CDefaultsKeepingTheRest(shed->grid);
    EXPECT_EQ(0.0f, shed->nominalGridSize_AL);
    EXPECT_EQ(0.0f, shed->contourInterval);
    EXPECT_EQ(1.0f, shed->elevConversion);
    for (int v : {shed->classCount, shed->numRiverClasses, shed->totalNumOfGrids, shed->numGridsInBasin, shed->debugGridNo})
        EXPECT_EQ(0, v);
    EXPECT_EQ("basin.map", shed->sourceFileName.trimmed());

    auto rain = Fresh<RainParam>();
    Dirty(rain->grid);
    rain->spare1 = rain->spare2 = 9;
    InitRainParam(*rain);
    ExpectR2CDefaultsKeepingTheRest(rain->grid);
    EXPECT_EQ(0, rain->spare1);
    EXPECT_EQ(0, rain->spare2);

    auto swe = Fresh<SWEParam>();
    Dirty(swe->grid);
    swe->initHeatDeficit = 9.0f;
    InitSWEParam(*swe);
    ExpectR2CDefaultsKeepingTheRest(swe->grid);
    EXPECT_EQ(0.0f, swe->initHeatDeficit);

    auto temp = Fresh<TempParam>();
    Dirty(temp->grid);
    InitTempParam(*temp);
    ExpectR2CDefaultsKeepingTheRest(temp->grid);

    auto gsm = Fresh<GSMParam>();
    Dirty(gsm->grid);
    InitGSMParam(*gsm);
    ExpectR2CDefaultsKeepingTheRest(gsm->grid);
}

// Covers the table kinds with no fields of their own beyond table: dirty it, run the kind's Init,
// and check the shared table expectations.
template <class Kind>
void ExpectTableKindInit(void (*init)(Kind&)) {
    auto kind = Fresh<Kind>();
    Dirty(kind->table);
    init(*kind);
    ExpectTB0DefaultsKeepingTheRest(kind->table);
}

TEST(EF_Records, InitTB0ParamAndTheTableKinds) {
    auto tb0 = Fresh<TB0Param>();
    Dirty(*tb0);
    InitTB0Param(*tb0);
    ExpectTB0DefaultsKeepingTheRest(*tb0);

    auto flow = Fresh<FlowParam>();
    Dirty(flow->table);
    flow->routingDeltaT = 9;
    // fillFlag holds two characters; InitFlowParam sets it to "n" padded with a blank.
    flow->fillFlag = "ye";
    InitFlowParam(*flow);
    ExpectTB0DefaultsKeepingTheRest(flow->table);
    EXPECT_EQ(0, flow->routingDeltaT);
    EXPECT_EQ("n ", flow->fillFlag.view());

    {
        // The trace names the kind in any failure raised inside the shared helper.
        SCOPED_TRACE("Temp2Param");
        ExpectTableKindInit<Temp2Param>(InitTemp2Param);
    }
    {
        SCOPED_TRACE("CourseParam");
        ExpectTableKindInit<CourseParam>(InitCourseParam);
    }
    {
        SCOPED_TRACE("RagParam");
        ExpectTableKindInit<RagParam>(InitRagParam);
    }
    {
        SCOPED_TRACE("ResvParam");
        ExpectTableKindInit<ResvParam>(InitResvParam);
    }
    {
        SCOPED_TRACE("LvlParam");
        ExpectTableKindInit<LvlParam>(InitLvlParam);
    }
    {
        SCOPED_TRACE("DivParam");
        ExpectTableKindInit<DivParam>(InitDivParam);
    }
    {
        SCOPED_TRACE("ResvInParam");
        ExpectTableKindInit<ResvInParam>(InitResvInParam);
    }
}

TEST(EF_Records, InitFrameRecordKeepsFrameNumbers) {
    FrameRecord f;
    f.tStamp = TimeStamp{2003, 6, 1, 12, 30, 15, 250};
    f.frameNumber1 = 3;
    f.frameNumber2 = 4;
    f.spare1 = f.spare2 = 9;
    f.spareText = "abcde";
    // The time stamp, the spare numbers and the spare text are cleared, but both frame numbers are
    // kept.
    InitFrameRecord(f);
    for (int v : {f.tStamp.year, f.tStamp.month, f.tStamp.day, f.tStamp.hour, f.tStamp.minute, f.tStamp.second,
                  f.tStamp.fraction})
        EXPECT_EQ(0, v);
    EXPECT_EQ(0, f.spare1);
    EXPECT_EQ(0, f.spare2);
    EXPECT_EQ("     ", f.spareText.view());
    EXPECT_EQ(3, f.frameNumber1);
    EXPECT_EQ(4, f.frameNumber2);
}

// Each column Init sets colCount to 0 and nothing else: every array keeps its size and its
// contents, including the extra arrays of the reservoir and flow variants.
TEST(EF_Records, InitColumnMetaDataResetsOnlyTheCount) {
    ResvColumnMetaData resv;
    resv.columns.colCount = 2;
    resv.columns.colName.Create(2);
    resv.columns.colName(2) = "Lake";
    resv.columns.elevation.Create(2);
    resv.columns.elevation(1) = -999.0f;
    resv.colCoeff1.Create(2);
    resv.colCoeff1(2) = 0.25;
    resv.colCoeff7.Create(1);
    InitResvColumnMetaData(resv);
    EXPECT_EQ(0, resv.columns.colCount);
    ASSERT_EQ(2, resv.columns.colName.Size());
    EXPECT_EQ("Lake", resv.columns.colName(2).trimmed());
    EXPECT_EQ(-999.0f, resv.columns.elevation(1));
    EXPECT_EQ(0.25, resv.colCoeff1(2));
    EXPECT_TRUE(resv.colCoeff7.Created());

    FlowColumnMetaData flow;
    flow.columns.colCount = 3;
    flow.colValue1.Create(3);
    InitFlowColumnMetaData(flow);
    EXPECT_EQ(0, flow.columns.colCount);
    EXPECT_EQ(3, flow.colValue1.Size());

    // The other variants are their column part.
    DivColumnMetaData div;
    ResvInColumnMetaData resvIn;
    RagColumnMetaData rag;
    LvlColumnMetaData lvl;
    CourseColumnMetaData course;
    // Each of these variants is only its column part, so they are all dirtied the same way through
    // it.
    for (TB0ColumnMetaData* c : {&div.columns, &resvIn.columns, &rag.columns, &lvl.columns, &course.columns}) {
        c->colCount = 4;
        c->colLocX.Create(4);
    }
    InitDivColumnMetaData(div);
    InitResvInColumnMetaData(resvIn);
    InitRagColumnMetaData(rag);
    InitLvlColumnMetaData(lvl);
    InitCourseColumnMetaData(course);
    for (const TB0ColumnMetaData* c : {&div.columns, &resvIn.columns, &rag.columns, &lvl.columns, &course.columns}) {
        EXPECT_EQ(0, c->colCount);
        EXPECT_EQ(4, c->colLocX.Size());
    }
}

// Create allocates a zero-filled array; element access with () counts from 1 and with [] from 0.
// Creating again discards the old contents at any size, Release returns to the uncreated state
// with size 0, and Create(0) still counts as created.
TEST(EF_Records, RecordArrayLifecycle) {
    RecordArray<float> values;
    EXPECT_FALSE(values.Created());
    EXPECT_EQ(0, values.Size());

    values.Create(3);
    EXPECT_TRUE(values.Created());
    ASSERT_EQ(3, values.Size());
    for (float v : values) EXPECT_EQ(0.0f, v);
    values(1) = 1.5f;
    values(3) = 3.5f;
    EXPECT_EQ(1.5f, values[0]);  // element 1 is the first
    EXPECT_EQ(3.5f, values[2]);

    // Created anew: the old contents are gone, whatever the new size.
    values.Create(4);
    ASSERT_EQ(4, values.Size());
    for (float v : values) EXPECT_EQ(0.0f, v);

    values.Release();
    EXPECT_FALSE(values.Created());
    EXPECT_EQ(0, values.Size());

    // A line with no values still creates its arrays.
    values.Create(0);
    EXPECT_TRUE(values.Created());
    EXPECT_EQ(0, values.Size());

    RecordArray<FixedText<8>> texts;
    texts.Create(2);
    texts(2) = "TB0";
    // Creating anew resets each fixed text to blanks, so the earlier "TB0" is gone.
    texts.Create(2);
    EXPECT_EQ("        ", texts(2).view());
}

}  // namespace
