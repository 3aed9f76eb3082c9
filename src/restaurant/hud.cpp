#include "restaurant/hud.hpp"

#include "restaurant/area_kinds.hpp"
#include "restaurant/floating_points.hpp"
#include "restaurant/rising_points.hpp"

namespace restaurant {

namespace {
constexpr int kLabelDepth = 5;
constexpr int kPointsDepth = -20;
}  // namespace

void register_hud_kinds(engine::KindRegistry& kinds) {
  kinds.add<ScoreLabel>("label_score", "label_score", kLabelDepth);
  kinds.add<DayLabel>("label_day", "label_day", kLabelDepth);
  kinds.add<GoalLabel>("label_goal", "label_goal", kLabelDepth);
  kinds.add<RisingPoints>(std::string(kPointsFirstKind), "", kPointsDepth);
  kinds.add<RisingPoints>(std::string(kPointsSecondKind), "", kPointsDepth);
}

}  // namespace restaurant
