#pragma once
// The EnSim header library: records, keyword parsers and the text utilities they build on.
// A reader program includes this one header.

#include "EF_ParseUtilities.h"
#include "EF_Records.h"
#include "EF_Keywords.h"
#include "EF_CommonKeywords.h"
#include "EF_GridHeaders.h"
#include "EF_TableHeaders.h"
