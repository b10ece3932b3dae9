/*
 * Gives the animation parameters as compile-time integers, so that code can use them without
 * hashing a name at run time.
 */
#pragma once

#include "game/sandbar.h"

namespace sandbar {

// Animation parameters, each by the CRC-32 of its name. "_b" ends a truth value, "_t" a trigger and "_int" an integer.
struct AnimatorHashStrings {
  // A CRC-32 is unsigned, so one of 2147483648 or more appears here as a negative int: 2684384329
  // less 4294967296 is -1610582967.
  static constexpr int Work_b = -1610582967;
  static constexpr int Start_t = 1127571803;
  static constexpr int StartRiding_t = -1601100316;
  static constexpr int SetDirty_t = 1188831809;
  static constexpr int SetClean_t = 2144916662;
  static constexpr int Dropped_b = -642440088;
  static constexpr int Picked_b = -1827587309;
  // This name and the two after it carry no suffix, so the kind of parameter cannot be told from
  // them. The same holds for the last three.
  static constexpr int Down = -1127399675;
  static constexpr int Multiplier = -339236213;
  static constexpr int Speed = -823668238;
  static constexpr int Lie_b = -846417160;
  static constexpr int LoungersInHand_b = 266955830;
  static constexpr int Leveling_b = 564360833;
  static constexpr int Sit_b = 853048300;
  static constexpr int Cry_b = -570904669;
  static constexpr int CryType_int = 8613702;
  static constexpr int BuildingCastle_b = -1680247837;
  static constexpr int Surfing_b = 1893782250;
  static constexpr int Rowing_b = -2061229087;
  static constexpr int InHand_b = -979876408;
  static constexpr int JetSkiing_b = 618534532;
  static constexpr int WaterSkiing_b = -1910118092;
  static constexpr int Hit = 1654612129;
  static constexpr int Idle = 2081823275;
  static constexpr int Spark = 1557323817;
};

}  // namespace sandbar
