/*
 * Answers a question of the program by looking at one tile and giving the translator a yes or no.
 * `CheckType` stores the question and has to come before `Execute`, which reads it back, looks at
 * the tile that the parameter points to and releases the next order at once.
 */
#include "level/orders/Check.h"

#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"
#include "level/program/Translator.h"

namespace {

constexpr std::pair<Orders, bool RaycastInteraction::*> kPropertyAsked[] = {
    {Orders::IS_OBSTACLE, &RaycastInteraction::isObstacle},     {Orders::IS_PICKABLE, &RaycastInteraction::isPickable},
    {Orders::IS_ACTIONABLE, &RaycastInteraction::isActionable}, {Orders::ENVELOPE_A, &RaycastInteraction::isEnvelopeA},
    {Orders::ENVELOPE_B, &RaycastInteraction::isEnvelopeB},     {Orders::HILL, &RaycastInteraction::isHill},
};

// A question outside the table is true only if it is `IS_EMPTY` and nothing was hit.
bool Answer(Orders question, const Board::Hits& hits) {
    for (const auto& [asked, property] : kPropertyAsked) {
        if (asked == question) return hits.Any(property);
    }
    return question == Orders::IS_EMPTY && hits.IsEmpty();
}

}  // namespace

bool Check::CheckType(std::optional<Orders> offered) {
    order = offered;
    return order && IsCondition(*order);
}

void Check::Execute(std::optional<Orders> parameter) {
    const Vorrin& hero = object.Get<Vorrin>();
    const Board::Hits hits(hero.Position() + Board::StepTowards(hero.direction, parameter));
    Translator::instance()->SetResponse(Answer(order.value(), hits));
    ExecuteNextOrder();
}
