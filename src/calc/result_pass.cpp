/*
 * Control takes one of two paths, value or no value, and both meet at the same final question, so
 * a pass without a result can still be followed by another.
 */
#include "calc/result_pass.h"

namespace velmar::calc {

void FinishPass(CalcContext& ctx, const std::string& title, const std::string& formula1,
                const std::string& formula2, const std::string& substitution,
                const std::optional<std::string>& result, const std::string& unit, bool& repeat) {
    if (result) {
        ShowResult(ctx, formula1, formula2, substitution, *result, unit);
        if (ctx.session.active())
            ctx.session.appendCalcBlock(title, formula1, formula2, substitution, *result, unit);
    } else {
        // The unit is left empty so that none follows the sentence.
        ShowResult(ctx, formula1, formula2, substitution, kNoValueText, "");
    }
    AskAnother(ctx, repeat);
}

}  // namespace velmar::calc
