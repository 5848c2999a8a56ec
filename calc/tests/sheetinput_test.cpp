
// Ctrl shortcuts for copy, cut, paste and delete are driven here through the sheet's key handling,
// and the results are read back from the cells and the clipboard. The tests put content into cells
// or onto the clipboard, choose a target with Press or Select, send the key, then compare.
// Clipboard content outlives a single step, so the cases that expect it untouched plant "theirs"
// first. Cells carry a formula and a data text side by side, and copying takes the data while
// pasting fills both.
TEST_F(SheetInput, CopyPutsDataTextsWithTabsAndNewlinesByteForByte)
{
    const char* arrData[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
    for (long r = 0; r < 2; ++r)
        for (long c = 0; c < 3; ++c)
            Fill(r + 1, c + 1, arrData[r][c]);
    Select(1, 1, 2, 3);
    // Tabs stand between fields and a newline ends each row, the last one too, so two rows of
    // three give two tabs and one newline per row.
    EXPECT_EQ(Key('C', KV::KvCore::ControlModifier), 1);
    EXPECT_EQ(kvguitest::ClipboardText(), "a\tb\tc\nd\te\tf\n");

    // A lone cell follows the same rule: no tab, but still a closing newline.
    Fill(4, 4, "7");
    Press(4, 4);
    Key('C', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "7\n");
}

// Nothing to copy leaves another program's text on the clipboard.
TEST_F(SheetInput, CopyOfNothingOrAnInvertedRectangleLeavesTheClipboard)
{
    kvguitest::PutClipboardBytes("theirs");
    Press(0, 0);
    s_ptrSheet->GetSelection()->ClearSelection();
    // The top left pointer is nulled as well as the list cleared, so the copy meets a selection
    // with no starting corner.
    s_ptrSheet->GetSelection()->Set_ptrTopLeft(nullptr);
    Key('C', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");

    Press(3, 3);
    // The second press leaves a rectangle from 3,3 back to 1,1. It is not reordered into 1,1 to
    // 3,3; it counts as nothing to copy.
    Press(1, 1, true);
    Key('C', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");
}

TEST_F(SheetInput, PasteFillsFieldsByTheEditingRuleIncludingTheLastOne)
{
    struct {
        const char* szWhat;
        std::string strText;
        long lngRow, lngCol;
        std::vector<std::tuple<long, long, std::string, std::string>> vecWant; // row, col, formula, data
    } arrCases[] = {
        {"2 x 2 without a final newline", "a\tb\nc\td", 1, 1,
         {{1, 1, "a", "a"}, {1, 2, "b", "b"}, {2, 1, "c", "c"}, {2, 2, "d", "d"}}},
        {"no separator", "whole", 2, 2, {{2, 2, "whole", "whole"}}},
        {"x tab y", "x\ty", 1, 1, {{1, 1, "x", "x"}, {1, 2, "y", "y"}}},
        {"formula evaluated once", "=1+2\n", 3, 1, {{3, 1, "=1+2", " 3.000"}}},
        {"empty field clears", "\tq\n", 1, 1, {{1, 1, "", ""}, {1, 2, "q", "q"}}},
        {"last column drops the rest", "m\tn\no\tp\n", 1, 5, {{1, 5, "m", "m"}, {2, 5, "o", "o"}}},
        {"a carriage return stays", "r\r\n", 1, 1, {{1, 1, "r\r", "r\r"}}},
    };
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szWhat);
        // Resizing drops what the previous case pasted. Row 0 and column 0 are headers, so column
        // 5 is the last one in a 6 x 6 sheet, and the fields "n" and "p" of the case starting
        // there have no cell to go to.
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        // The old formula gives the empty field something to clear: "\tq\n" pasted at 1,1 must
        // leave neither "=5" nor its result behind.
        Fill(1, 1, "=5");
        kvguitest::PutClipboardBytes(objCase.strText);
        Press(objCase.lngRow, objCase.lngCol);
        EXPECT_EQ(Key('V', KV::KvCore::ControlModifier), 1);
        for (const auto& [r, c, strFormula, strData] : objCase.vecWant) {
            // Plain text lands in formula and data alike, while "=1+2" stays as the formula and
            // only its result " 3.000" becomes the data.
            EXPECT_EQ(Cell(r, c)->m_strFormula, strFormula) << r << "," << c;
            EXPECT_EQ(Cell(r, c)->m_strData, strData) << r << "," << c;
        }
    }
}

// A block without its terminating zero is read no further than its size.
TEST_F(SheetInput, PasteOfAnUnterminatedBlockReadsItsSizeOnly)
{
    kvguitest::PutClipboardBytes("abcde", false);
    Press(1, 1);
    Key('V', KV::KvCore::ControlModifier);
    EXPECT_EQ(Cell(1, 1)->m_strData, "abcde");
}

TEST_F(SheetInput, CutAndDeleteEmptyFormulasAndReEvaluate)
{
    Fill(1, 1, "4");
    // Writing the formula member directly evaluates nothing, so EvaluateSheet must run before the
    // data shows 4 * 2.
    Cell(1, 2)->m_strFormula = "=R1C1*2";
    s_ptrSheet->EvaluateSheet();
    ASSERT_EQ(Cell(1, 2)->m_strData, " 8.000");
    Cell(1, 2)->m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    Press(1, 2);
    Key('X', KV::KvCore::ControlModifier);
    // The clipboard gets the evaluated data, not the formula "=R1C1*2".
    EXPECT_EQ(kvguitest::ClipboardText(), " 8.000\n");
    EXPECT_EQ(Cell(1, 2)->m_strFormula, "");
    EXPECT_EQ(Cell(1, 2)->m_strData, "");
    EXPECT_EQ(Cell(1, 2)->m_objColor.Get_intRed(), 255);
    EXPECT_EQ(Cell(1, 2)->m_objColor.Get_intGreen(), 0) << "a one-cell cut keeps the colour";

    Cell(2, 1)->m_strFormula = "=R1C1+1";
    s_ptrSheet->EvaluateSheet();
    ASSERT_EQ(Cell(2, 1)->m_strData, " 5.000");
    Press(1, 1);
    // No EvaluateSheet follows in the test, so the key itself has to re-evaluate. The emptied cell
    // reads as 0, and the dependent one goes from 4 + 1 to 0 + 1.
    Key(VK_DELETE, KV::KvCore::ControlModifier);
    EXPECT_EQ(Cell(1, 1)->m_strData, "");
    EXPECT_EQ(Cell(2, 1)->m_strData, " 1.000") << "the dependent formula sees the emptied cell";

    Fill(3, 1, "u");
    Fill(3, 2, "v");
    Select(3, 1, 3, 2);
    Key('X', KV::KvCore::ControlModifier);
    EXPECT_EQ(kvguitest::ClipboardText(), "u\tv\n");
    EXPECT_EQ(Cell(3, 2)->m_strFormula, "");
    // Unlike the single cell above, which stayed red, a cell in a cut of several must end up
    // white.
    EXPECT_TRUE(Cell(3, 2)->m_objColor.IsWhite());
}

// A cut whose copy placed nothing clears nothing.
TEST_F(SheetInput, CutKeepsTheCellsWhenTheClipboardTookNothing)
{
    Fill(1, 1, "keep");
    Press(1, 1);
    kvp::testing::FailGlobalAlloc(1);
    Key('X', KV::KvCore::ControlModifier);
    // Allocation is restored before the checks so that the clipboard steps below work again.
    kvp::testing::FailGlobalAlloc(0);
    EXPECT_EQ(Cell(1, 1)->m_strData, "keep");

    kvguitest::PutClipboardBytes("theirs");
    {
        // The holder keeps the clipboard busy only inside this block. It must be gone before
        // ClipboardText reads, and "theirs" must be placed before it starts.
        kvguitest::ClipboardHolder objHolder;
        Key('X', KV::KvCore::ControlModifier);
    }
    EXPECT_EQ(Cell(1, 1)->m_strData, "keep");
    EXPECT_EQ(kvguitest::ClipboardText(), "theirs");
}
