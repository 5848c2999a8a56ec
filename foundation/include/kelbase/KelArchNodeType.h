#pragma once

namespace KEL {

// Kinds of document nodes; 0 until a derived constructor sets the kind.
enum KelArchNodeType : int {
    KEL_NODE_ELEMENT = 1,
    KEL_NODE_ATTRIBUTE = 2,
    KEL_NODE_COMMENT = 3,
    KEL_NODE_PROCESS = 4,
    KEL_NODE_DOCUMENT = 5
};

} // namespace KEL
