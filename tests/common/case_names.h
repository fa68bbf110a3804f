// Names for the cases of a parameterised test. Without one, googletest names a case by the
// bytes of its parameter, pointers included, so each build would list different tests and
// a failure could not be run again by its name.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseIndexName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return "case" + std::to_string(info.index);
    }
};
