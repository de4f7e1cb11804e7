/*
 * Invents one school's answers to a yearly census and writes them as rows. `add` writes the
 * register row, then draws the pupils, because classrooms, teachers, meals and the summary are all
 * derived from them. One key of school code and academic year goes into each row, so a school can
 * be added once for a year. The helpers take the dice by reference and so carry on with the object
 * that `add` holds. Each row is given in pieces whose values must follow the column patterns of
 * its writer, one for one.
 */
#include "host/sample/schools.h"

namespace palko::sample {

SchoolTables::SchoolTables(Connection& db, int year) : year_(year), db_(db) {}

Pupils SchoolTables::add(const School& school, const Area& district, Dice dice) {
  const Row key{school.code, academic_year(year_)};
  // A school that was left without a cluster has an empty string there, which goes into the tables
  // as null.
  const Row codes{school.cluster.empty() ? kNull : school.cluster, school.category, school.management,
                  school.area};
  // A school code is state 2, district 2, block 2, village 3 and serial 2 characters. In
  // 27030501204 the first six are the block 270305 and the first nine the village 270305012. The
  // first eight, 27030501, are shared by villages 010 to 019.
  const std::string village = school.code.substr(0, 9);
  register_.add_joined({key,
                        codes,
                        {school.name, district.code, district.name, village.substr(0, 6), village,
                         village.substr(0, 8), school.type, dice.or_blank(dice.chance(2))}});

  const Pupils pupils(school, dice);
  // One for so many pupils, and in a few schools none at all.
  const auto one_for = [&](int fewest, int most) {
    // 130 pupils and a divisor of 40 give 1 + 3 = 4. The added one means that a school without
    // pupils can still have a room or a teacher. With the wider limit of 250 a few schools turn
    // out crowded.
    return dice.chance(2) ? 0 : 1 + pupils.sum(1, 12) / dice.between(fewest, dice.chance(8) ? 250 : most);
  };
  const int classrooms = one_for(22, 65);
  const int teachers = one_for(22, 55);
  pupils_.add(key, school, pupils, dice);
  add_particulars(key, school, dice);
  add_building(key, classrooms, dice);
  add_programmes(key, pupils, dice);
  if (school.has_secondary()) add_secondary(key, school, dice);

  const auto stage = [&](int first, int last) {
    return Row{pupils.sum(first, last, kBoys), pupils.sum(first, last, kGirls)};
  };
  // `add_teachers` runs while this row is put together, so the teachers' own rows go in before the
  // summary that counts them. The pieces of a braced list are evaluated from left to right, which
  // keeps the order of the dice calls fixed.
  summary_.add_joined({key,
                       codes,
                       stage(1, 8),
                       stage(1, 5),
                       stage(6, 8),
                       stage(9, 12),
                       add_teachers(key, school, teachers, dice),
                       {classrooms}});
  // The repeated letters are the weights: B comes up three times in ten, A and C twice, the others
  // once.
  grades_.add_joined({key, {std::string(1, "OAABBBCCDE"[dice.between(0, 9)])}});
  return pupils;
}

void SchoolTables::add_particulars(const Row& key, const School& school, Dice& dice) {
  const auto grant = [&](int percent, int amount) {
    const int received = dice.chance(percent) ? amount : 0;
    // What was spent is drawn as 70 to 100 percent of what was received.
    return Row{received, dice.share(received, dice.between(70, 100))};
  };
  const std::string block = school.code.substr(0, 6);
  // Area code 2 alone has a town, and its block code then serves for both City and MunicipalCd.
  const Value town = school.area == 2 ? block : kNull;
  // The `PP` columns belong together: 1 comes with 8 to 45 students and one or two teachers, 2
  // with zeros.
  master_.add_joined({key,
                      {school.code.substr(0, 9) + std::to_string(dice.between(1, 2)), town, town, block,
                       dice.or_blank(school.established), dice.between(0, 12), dice.between(0, 35),
                       dice.or_blank(dice.chance(90) ? dice.between(195, 245) : dice.between(110, 290)),
                       dice.chance(35) ? 0 : dice.between(1, 7), dice.between(0, 6), dice.between(0, 12)},
                      dice.chance(22) ? Row{1, dice.between(8, 45), dice.between(1, 2)} : Row{2, 0, 0},
                      dice.yes_nos({4, 6}),
                      grant(75, 5000),
                      grant(68, 1500)});
  posts_.add_joined({key,
                     dice.yes_nos({30, 88, 2}),
                     {dice.between(17, 21), dice.between(73, 79)},
                     dice.counts(4, 0, 59),
                     dice.counts(4, 0, 4),
                     {school.established + 1}});
}

void SchoolTables::add_building(const Row& key, int classrooms, Dice& dice) {
  // `minor` is drawn from what `good` leaves over, and the row takes the rest as major. Of 8 rooms
  // with 6 good and 1 minor, 1 is major, so the three add up to the total.
  const int good = dice.share(classrooms, 75), minor = dice.share(classrooms - good, 65);
  Row blocks(4, 0);
  if (classrooms > 0) {
    // The code is used as an index into `blocks`, so it must stay within 0 to 3, the order of the
    // four `Bld` columns.
    const int kind = dice.code({{0, 78}, {1, 13}, {2, 6}, {3, 3}});
    blocks[kind] = dice.between(1, 3);
    if (dice.chance(15)) blocks[dice.between(0, 2)] = 1;
  }
  const auto furniture = [&] { return dice.or_blank(dice.code({{1, 55}, {2, 25}, {3, 18}, {9, 2}})); };
  const auto toilets = [&] { return dice.or_blank(dice.code({{1, 58}, {0, 22}, {2, 15}, {3, 5}})); };
  const auto some = [&](int percent, int most) { return dice.chance(percent) ? dice.between(1, most) : 0; };
  // A school without classrooms gets status 5, which is never rolled for the others, along with no
  // blocks and no blackboards.
  building_.add_joined(
      {key,
       {classrooms, good, minor, classrooms - good - minor},
       dice.counts(3, 0, 1),
       blocks,
       {classrooms == 0 ? 5 : dice.code({{3, 68}, {1, 18}, {2, 9}, {4, 4}, {9, 1}}),
        dice.code({{1, 38}, {2, 9}, {3, 9}, {4, 10}, {5, 32}, {9, 2}}),
        dice.or_blank(dice.code({{1, 35}, {2, 9}, {3, 38}, {4, 7}, {5, 9}, {9, 2}})), furniture(),
        furniture(), toilets(), toilets(), dice.chance(95) ? classrooms : 0, some(45, 4), some(25, 10)},
       dice.yes_nos({45, 60, 62, 78, 58, 50})});
  building09_.add_joined({key, {toilets(), dice.yes_no(48)}});
}

// Writes a row for each teacher and counts them on the way. With no teachers nothing is written
// and the result is three zeros.
Row SchoolTables::add_teachers(const Row& key, const School& school, int teachers, Dice& dice) {
  int male = 0, female = 0;
  for (int serial = 1; serial <= teachers; ++serial) {
    const int sex = dice.code({{1, 55}, {2, 44}, {9, 1}});
    male += sex == 1;
    female += sex == 2;
    // The dice decide only where the school has both stages. Category 1 lacks class 6, so its
    // teachers are all primary; categories 4 and 5 lack class 1, so none are.
    const bool primary = school.has_class(1) && (!school.has_class(6) || dice.chance(55));
    // Only serial 1 can get category code 1, so a school has at most one such teacher. Days stop
    // at 28 so that the date exists in every month.
    teachers_.add_joined(
        {key,
         {serial, sex, dice.code({{1, 45}, {2, 13}, {3, 9}, {4, 33}}),
          serial == 1 && dice.chance(55) ? 1 : dice.code({{3, 84}, {4, 9}, {5, 3}, {6, 2}, {11, 2}}),
          dice.code({{1, 3}, {2, 18}, {3, 26}, {4, 34}, {5, 16}, {6, 1}, {7, 1}, {9, 1}}),
          dice.or_blank(primary ? 1 : 2),
          dice.or_blank(DateTime{year_ - dice.between(20, 59), dice.between(1, 12), dice.between(1, 28)})},
         dice.chance(45) ? dice.counts(4, 0, 6) : Row(4, 0)});
  }
  return {male, female, teachers - male - female};
}

void SchoolTables::add_programmes(const Row& key, const Pupils& pupils, Dice& dice) {
  meals_.add_joined({key,
                     {pupils.sum(1, 8, kBoys), pupils.sum(1, 8, kGirls), dice.between(170, 225)},
                     dice.counts(4, 0, 3),
                     dice.yes_nos({55, 48, 85})});
  // The four fixed hours are the children's for the two stages, 5 and 6, then the teachers', 6 and
  // 7.
  rights_.add_joined({key,
                      dice.counts(2, 195, 240),
                      {5, 6, 6, 7},
                      dice.yes_nos({60, 72, 50, 90}),
                      dice.counts(3, 2, 9),
                      {"DISTRICT CO-OPERATIVE BANK", dice.between(6, 8), year_, 6}});
  materials_.add_joined({key, {dice.between(1, 3)}, dice.counts(12, 1, 2)});
}

void SchoolTables::add_secondary(const Row& key, const School& school, Dice& dice) {
  // Gives a text, not a number: "1" in about 55 of 100 cases, else "2" up to `kinds`, which must
  // therefore be at least 2.
  const auto type = [&](int kinds) { return std::to_string(dice.chance(55) ? 1 : dice.between(2, kinds)); };
  profile_.add_joined({key,
                       {dice.code({{1, 58}, {2, 20}, {3, 12}, {4, 5}, {5, 3}, {9, 2}}), dice.between(1, 9),
                        school.area, school.established},
                       dice.yes_nos({55, 45, 70, 55, 45, 4, 12, 15})});
  premises_.add_joined({key, {dice.yes_no(78), type(5)}});
  grounds_.add_joined({key, {type(7)}, dice.yes_nos({68, 85, 9, 8, 35, 30, 75, 60, 92})});
  furniture_.add_joined({key, {dice.between(0, 2)}, dice.yes_nos({75, 70, 60, 25})});
  toilets_.add_joined({key, dice.yes_nos({80, 15, 55})});
  laboratory_.add_joined({key, {dice.yes_no(50)}});
  equipment_.add_joined({key, {dice.yes_no(30)}});
}

}  // namespace palko::sample
