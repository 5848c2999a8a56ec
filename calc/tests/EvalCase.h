/*
 * Runs formulas through an evaluator and compares the outcome with an expected one. V, T and N
 * build the rows, CheckAll gives each row a new evaluator so that no state passes between rows,
 * and Check evaluates and picks the comparison by eWant. Check can also be called directly on an
 * evaluator that the test has prepared itself.
 */
#pragma once
// A table row of an evaluation test: a formula and what it gives.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "kvcalc/KvFunctionEvaluator.h"

namespace kvcalctest {

enum class Want { Value, Text, NaN, PosInf, NegInf, Fail };

struct Case {
    const char* szFormula;
    Want eWant;
    double dblValue = 0.0;
    std::string strText;
};

inline Case V(const char* szFormula, double dblValue) { return {szFormula, Want::Value, dblValue, ""}; }
inline Case T(const char* szFormula, std::string strText) { return {szFormula, Want::Text, 0.0, strText}; }
inline Case N(const char* szFormula, Want eWant) { return {szFormula, eWant, 0.0, ""}; }

inline void Check(KV::KvCalc::KvFunctionEvaluator& objEval, const Case& objCase)
{
    objEval.Set_strExpression(objCase.szFormula);
    const int intResult = objEval.Evaluate();
    const double dblValue = objEval.Get_dblCurrValue();
    // A failed evaluation has to return exactly -1; its current value is not looked at.
    if (objCase.eWant == Want::Fail) {
        EXPECT_EQ(intResult, -1) << objCase.szFormula;
        return;
    }
    // A fatal failure leaves only Check, so CheckAll still goes on to the next row.
    ASSERT_EQ(intResult, 1) << objCase.szFormula;
    switch (objCase.eWant) {
    case Want::Value:
        EXPECT_EQ(dblValue, objCase.dblValue) << objCase.szFormula;
        break;
    case Want::Text:
        EXPECT_EQ(FixedText(dblValue), objCase.strText) << objCase.szFormula;
        break;
    // NaN is unequal to itself, so EXPECT_EQ would fail here; the printed text is tested as well.
    case Want::NaN:
        EXPECT_TRUE(std::isnan(dblValue)) << objCase.szFormula << " gives " << dblValue;
        EXPECT_NE(FixedText(dblValue).find("nan"), std::string::npos) << objCase.szFormula;
        break;
    case Want::PosInf:
        EXPECT_TRUE(std::isinf(dblValue) && dblValue > 0) << objCase.szFormula << " gives " << dblValue;
        break;
    case Want::NegInf:
        EXPECT_TRUE(std::isinf(dblValue) && dblValue < 0) << objCase.szFormula << " gives " << dblValue;
        break;
    case Want::Fail:
        break;
    }
}

// Each formula on a new evaluator reading the given sheet.
inline void CheckAll(const std::vector<Case>& vecCases, KV::KvCore::KvObject* ptrSheet = nullptr)
{
    for (const Case& objCase : vecCases) {
        KV::KvCalc::KvFunctionEvaluator objEval(nullptr, ptrSheet);
        Check(objEval, objCase);
    }
}

} // namespace kvcalctest
