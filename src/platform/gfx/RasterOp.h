#pragma once

namespace gfx {

// How a pen or a shape fill mixes with what is already drawn (the destination).
enum class Rop2 {
    Copy,   // pen colour
    Xor,    // pen xor destination: drawn twice, the picture is back as it was
    NotXor, // not (pen xor destination)
    Not,    // not destination; the pen colour is ignored
    Mask,   // pen and destination: darkens what lies below
    Merge,  // pen or destination
    MergePenNot, // pen or not destination: shading that stays visible over dark lines
};

// Bit-block transfer operations. Src* combine a bitmap with the destination, Pat* the current
// brush; the rest ignore both.
enum class BlitOp {
    SrcCopy,
    SrcAnd,
    SrcPaint, // source or destination
    SrcInvert, // source xor destination
    PatCopy,
    PatInvert, // brush xor destination
    DstInvert,
    Whiteness,
    Blackness,
};

} // namespace gfx
