#pragma once
// The EnSim header library: records, keyword parsers, frame lines, column metadata, data-section
// navigation and event files, with the text utilities they build on.
// A reader program includes this one header.

#include "EF_ParseUtilities.h"
#include "EF_Records.h"
#include "EF_Keywords.h"
#include "EF_CommonKeywords.h"
#include "EF_GridHeaders.h"
#include "EF_TableHeaders.h"
#include "EF_Frames.h"
#include "EF_ColumnMetaData.h"
#include "EF_DataSection.h"
#include "EF_Events.h"
