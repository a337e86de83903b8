#pragma once
// Test helper: the message of the input error a call raises.

#include <gtest/gtest.h>

#include <string>

#include "Fatal.h"

// The message of the input error `call` raises ("" when it raises none).
template <class Call>
std::string InputErrorOf(Call call) {
    try {
        call();
    } catch (const Fatal& e) {
        EXPECT_EQ(Fatal::kInputError, e.exitStatus());
        return e.what();
    }
    return "";
}
