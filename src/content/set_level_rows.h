// The 120 set levels in play order, twelve to a level set:
// ROW(getter, id, template name).
#pragma once

// Lists the levels once, so that a macro passed as ROW can generate code for each, in this order.
// Nothing separates the expansions, so ROW must supply its own commas or semicolons. The getter is
// a bare identifier, hence Sturn for "S-turn". The id and the template name are independent and
// may differ, as in "Snake II" with "Snake2", so neither can be derived from the other. Position
// decides the grouping: Escalator, row 13, starts the second set, and a row inserted above it
// would push Up And Over there instead. Every line but the last needs its trailing backslash.
#define QUIBBLY_SET_LEVEL_ROWS(ROW)                                    \
  ROW(Bounce101, "Bounce101", "Bounce101")                             \
  ROW(LearnToBounce, "Learn To Bounce", "LearnToBounce")               \
  ROW(HumbleBeginnings, "Humble Beginnings", "HumbleBeginnings")       \
  ROW(WhatsThat, "Whats That", "WhatsThat")                            \
  ROW(WhatsThis, "Whats This", "WhatsThis")                            \
  ROW(AboutTime, "AboutTime", "AboutTime")                             \
  ROW(PurpleMonkey, "PurpleMonkey", "PurpleMonkey")                    \
  ROW(ObstacleCourse, "Obstacle Course", "ObstacleCourse")             \
  ROW(FullMetalJacket, "FullMetalJacket", "FullMetalJacket")           \
  ROW(Spinny, "Spinny", "Spinny")                                      \
  ROW(DoubleRotation, "Double Rotation", "DoubleRotation")             \
  ROW(UpAndOver, "Up And Over", "UpAndOver")                           \
  ROW(Escalator, "Escalator", "Escalator")                             \
  ROW(TheShining, "TheShining", "TheShining")                          \
  ROW(Rebound, "Rebound", "Rebound")                                   \
  ROW(TwoPaths, "TwoPaths", "TwoPaths")                                \
  ROW(EndOfTheBeginning, "End Of The Beginning", "EndOfTheBeginning")  \
  ROW(PathsOfGlory, "Paths Of Glory", "PathsOfGlory")                  \
  ROW(Yellow, "Yellow", "Yellow")                                      \
  ROW(Pipes, "Pipes", "Pipes")                                         \
  ROW(KnifeFight, "Knife Fight", "KnifeFight")                         \
  ROW(Checkpoint, "Checkpoint", "CheckpointIntro")                     \
  ROW(RampingUp, "Ramping Up", "RampingUp")                            \
  ROW(ToTheBasement, "To The Basement", "ToTheBasement")               \
  ROW(BreakThrough, "Break Through", "BreakThrough")                   \
  ROW(Orange, "Orange", "Orange")                                      \
  ROW(KnockedBack, "Knocked Back", "KnockedBack")                      \
  ROW(BounceSmashBounce, "Bounce Smash Bounce", "BounceSmashBounce")   \
  ROW(SmashNBounce, "Smash n Bounce", "SmashnBounce")                  \
  ROW(OhBoy, "Oh Boy", "OhBoy")                                        \
  ROW(Whispers, "Whispers", "Whispers")                                \
  ROW(Mondo, "Mondo", "Mondo")                                         \
  ROW(Clampation, "Clampation", "Clampation")                          \
  ROW(TimeOfDay, "Time Of Day", "TimeOfDay")                           \
  ROW(TickTock, "Tick Tock", "TickTock")                               \
  ROW(LongLongLong, "Long Long Long", "LongLongLong")                  \
  ROW(Tubular, "Tubular", "Tubular")                                   \
  ROW(Slopes, "Slopes", "Slopes")                                      \
  ROW(Hills, "Hills", "Hills")                                         \
  ROW(Airvents, "Airvents", "Airvents")                                \
  ROW(ZiggyWhat, "Ziggy What", "ZiggyWhat")                            \
  ROW(Demolition, "Demolition", "Demolition")                          \
  ROW(Mines, "Mines", "TheMines")                                      \
  ROW(WayCool, "Way Cool", "WayCool")                                  \
  ROW(UE, "UE", "UE")                                                  \
  ROW(Awesome, "Awesome", "Awesome")                                   \
  ROW(TheDepths, "The Depths", "TheDepths")                            \
  ROW(DeathSpiral, "Death Spiral", "DeathSpiral")                      \
  ROW(Trapdoor, "Trapdoor", "Trapdoor")                                \
  ROW(SandwichPress, "Sandwich Press", "SandwichPress")                \
  ROW(Ripples, "Ripples", "Ripples")                                   \
  ROW(Steady, "Steady", "Steady")                                      \
  ROW(Ropeadope, "Ropeadope", "Ropeadope")                             \
  ROW(SnakeII, "Snake II", "Snake2")                                   \
  ROW(Wingdings, "Wingdings", "Wingdings")                             \
  ROW(BounceBack, "Bounce Back", "BounceBack")                         \
  ROW(Gnarly, "Gnarly", "Gnarly")                                      \
  ROW(DoubleDrop, "Double Drop", "DoubleDrop")                         \
  ROW(BouncyPark, "Bouncy Park", "BouncyPark")                         \
  ROW(MovingTunnel, "Moving Tunnel", "MovingTunnel")                   \
  ROW(BounceThrough, "Bounce Through", "BounceThrough")                \
  ROW(BreakOut, "Break Out", "Breakout")                               \
  ROW(Jaws, "Jaws", "Jaws")                                            \
  ROW(Ragequit, "Ragequit", "Ragequit")                                \
  ROW(DoubleDown, "Double Down", "DoubleDown")                         \
  ROW(Plateau, "Plateau", "Plateau")                                   \
  ROW(Trumpet, "Trumpet", "Trumpet")                                   \
  ROW(Bouncy, "Bouncy", "Bouncy")                                      \
  ROW(SpeedBumps, "Speed Bumps", "SpeedBumps")                         \
  ROW(StairsToTheChute, "Stairs to the Chute", "StairsToTheChute")     \
  ROW(Crushed, "Crushed", "Crushed")                                   \
  ROW(Nooks, "Nooks", "Nooks")                                         \
  ROW(ShortNSweet, "Short n Sweet", "ShortnSweet")                     \
  ROW(OverTheEdge, "Over The Edge", "OverTheEdge")                     \
  ROW(BouncyClimb, "Bouncy Climb", "BouncyClimb")                      \
  ROW(Playground, "Playground", "Playground")                          \
  ROW(WalkTheLine, "Walk The Line", "WalkTheLine")                     \
  ROW(Cave, "Cave", "Cave")                                            \
  ROW(TheGauntletII, "The Gauntlet II", "TheGauntletII")               \
  ROW(SlipperyDip, "SlipperyDip", "SlipperyDip")                       \
  ROW(Smashy, "Smashy", "Smashy")                                      \
  ROW(TunnelFun, "TunnelFun", "TunnelFun")                             \
  ROW(SpaceMountain, "Space Mountain", "SpaceMountain")                \
  ROW(EnduranceTest, "Endurance Test", "EnduranceTest")                \
  ROW(Lootin, "Lootin", "Lootin")                                      \
  ROW(Themes, "Themes", "Themes")                                      \
  ROW(Gate, "Gate", "Gate")                                            \
  ROW(TheSummit, "The Summit", "TheSummit")                            \
  ROW(FiredAlong, "Fired Along", "FiredAlong")                         \
  ROW(Fatality, "Fatality", "Fatality")                                \
  ROW(TheUpsideDown, "The Upside Down", "TheUpsideDown")               \
  ROW(UnidentifiedObject, "Unidentified Object", "UnidentifiedObject") \
  ROW(ParkingLot, "Parking Lot", "ParkingLot")                         \
  ROW(NoThanks, "No Thanks", "NoThanks")                               \
  ROW(DeathStar, "Death Star", "DeathStar")                            \
  ROW(StraightRoad, "Straight Road", "StraightRoad")                   \
  ROW(WindFarm, "Wind Farm", "WindFarm")                               \
  ROW(Corridor, "Corridor", "Corridor")                                \
  ROW(Geometry, "Geometry", "Geometry")                                \
  ROW(Sturn, "S-turn", "S-turn")                                       \
  ROW(BreakStuff, "Break Stuff", "BreakStuff")                         \
  ROW(Barrier, "Barrier", "Barrier")                                   \
  ROW(OfSpaceAndTime, "Of Space And Time", "OfSpaceAndTime")           \
  ROW(Drainpipe, "Drainpipe", "Drainpipe")                             \
  ROW(Dense, "Dense", "Dense")                                         \
  ROW(Guilty, "Guilty", "Guilty")                                      \
  ROW(NoDice, "No Dice", "NoDice")                                     \
  ROW(Matches, "Matches", "Matches")                                   \
  ROW(Rickety, "Rickety", "Rickety")                                   \
  ROW(DivingForDiamonds, "Diving For Diamonds", "DivingForDiamonds")   \
  ROW(Cliff, "Cliff", "Cliff")                                         \
  ROW(Laboratory, "Laboratory", "Laboratory")                          \
  ROW(Intestines, "Intestines", "Intestines")                          \
  ROW(STS, "STS", "STS")                                               \
  ROW(TheDecent, "The Decent", "TheDecent")                            \
  ROW(Steps, "Steps", "Steps")                                         \
  ROW(Endeavour, "Endeavour", "Endeavour")                             \
  ROW(LordSandwich, "Lord Sandwich", "LordSandwich")                   \
  ROW(Periscope, "Periscope", "Periscope")                             \
  ROW(EndureAndSurvive, "Endure And Survive", "EndureAndSurvive")
