/*
 * Sets the starting values of every header record before its keywords are parsed. A kind's Init
 * first applies the Init of each record it embeds (EnSim, coordinate system, grid or table) and
 * then sets its own fields. A derived record thus gets the shared defaults and its own overrides
 * in one call.
 */
#include "EF_Records.h"

// Each routine resets exactly the fields it names. The attribute entries, the owned arrays and the
// fields a header may or may not fill (names, units, frame numbers) are left as found, so that
// applying Init again to a used record does not throw away loaded data.

void InitAttribute(Attribute& a) {
    // "Unknown" marks a text that the header did not give, and numbers start at 0.
    a.name = "Unknown";
    a.units = "Unknown";
    a.number = 0;
    a.spare = 0;
}

void InitEnSimParam(EnSimParam& p) {
    p.fileType = "Unknown";
    p.dataType = "Unknown";
    p.application = "Unknown";
    p.version = "Unknown";
    p.writtenBy = "Unknown";
    p.creationDate = "Unknown";
    p.name = "Unknown";
    // With attCount at 0 the attribute list counts as empty, though its entries keep their names,
    // units and values.
    p.attCount = 0;
}

void InitCoordSysParam(CoordSysParam& p) {
    // The projection is the one text that defaults to Cartesian rather than Unknown.
    p.projection = "Cartesian";
    p.ellipsoid = "Unknown";
    p.zone = 0;
}

void InitR2CParam(R2CParam& p) {
    InitEnSimParam(p.ensim);
    InitCoordSysParam(p.coordSys);
    p.xCount = 0;
    p.yCount = 0;
    p.spare1 = 0;
    p.xDelta = 0.0f;
    p.yDelta = 0.0f;
    p.xOrigin = 0.0f;
    p.yOrigin = 0.0f;
    p.angle = 0.0f;
    // A factor of 1 lets grid values pass unchanged when the header names no conversion, whereas a
    // table starts at 0.
    p.unitConversion = 1.0f;
    p.spare2 = 0;
    p.surveyDate = "Unknown";
    p.surveyTime = "Unknown";
}

void InitShedParam(ShedParam& p) {
    InitR2CParam(p.grid);
    p.nominalGridSize_AL = 0.0f;
    p.contourInterval = 0.0f;
    // The elevation factor likewise defaults to 1.
    p.elevConversion = 1.0f;
    p.classCount = 0;
    p.numRiverClasses = 0;
    p.totalNumOfGrids = 0;
    p.numGridsInBasin = 0;
    p.debugGridNo = 0;
}

void InitRainParam(RainParam& p) {
    InitR2CParam(p.grid);
    p.spare1 = 0;
    p.spare2 = 0;
}

void InitTempParam(TempParam& p) { InitR2CParam(p.grid); }

void InitGSMParam(GSMParam& p) { InitR2CParam(p.grid); }

void InitSWEParam(SWEParam& p) {
    InitR2CParam(p.grid);
    p.initHeatDeficit = 0.0f;
}

// Assigns a value-initialised stamp, which sets all seven fields to 0.
void InitTimeStamp(TimeStamp& t) { t = TimeStamp{}; }

void InitFrameRecord(FrameRecord& f) {
    InitTimeStamp(f.tStamp);
    f.spare1 = 0;
    f.spare2 = 0;
    f.spareText = "";
}

void InitTB0Param(TB0Param& p) {
    InitEnSimParam(p.ensim);
    InitCoordSysParam(p.coordSys);
    p.deltaT = 0;
    p.unitConversion = 0.0f;  // a table has no conversion until its header gives one
}

void InitFlowParam(FlowParam& p) {
    InitTB0Param(p.table);
    p.routingDeltaT = 0;
    p.fillFlag = "n";
}

// These table kinds add no fields, so only the table defaults apply.
void InitTemp2Param(Temp2Param& p) { InitTB0Param(p.table); }
void InitCourseParam(CourseParam& p) { InitTB0Param(p.table); }
void InitRagParam(RagParam& p) { InitTB0Param(p.table); }
void InitResvParam(ResvParam& p) { InitTB0Param(p.table); }
void InitLvlParam(LvlParam& p) { InitTB0Param(p.table); }
void InitDivParam(DivParam& p) { InitTB0Param(p.table); }
void InitResvInParam(ResvInParam& p) { InitTB0Param(p.table); }

// Only the count is reset. Column arrays that were created keep their size and contents, so their
// Size() can differ from colCount until the next Create.
void InitTB0ColumnMetaData(TB0ColumnMetaData& c) { c.colCount = 0; }

void InitFlowColumnMetaData(FlowColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
void InitResvColumnMetaData(ResvColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
void InitDivColumnMetaData(DivColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
void InitResvInColumnMetaData(ResvInColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
void InitRagColumnMetaData(RagColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
void InitLvlColumnMetaData(LvlColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
void InitCourseColumnMetaData(CourseColumnMetaData& c) { InitTB0ColumnMetaData(c.columns); }
