#pragma once

#include "base/Enum.h"

namespace Trovane {

/// Every artifact: pilots and star cards from 1000, constellations from 2000, the Phantom's set from 3000.
/// Saves store the numbers, so they never change.
TROVANE_ENUM(ArtifactName, None = 0, Engi89, Ocarina, TrinityStar, SpaceRock, Mothership, CosmicDice, Seraphim,
             ToadHead, BlobCutter, DeathRattle, RedHorns, Timekeeper, Wormhole, MoonBeam, Megabrain, CocoonShield,
             Vroomba, Peashooter, HelixShell, Buzzsaw, Nemesis, CrypticPattern, Spinestack, SlushoMax, CloneArmy,
             MeteorShower, Comet, BrokenLens, MegaBlob, Kraken, VoltaicCoil, BoltHead, BookOfTheDead, BookOfTheLiving,
             GlassTeeth, Landlord, Antimatter, RoboParrot, DreamEye, WhiteSpace, TheBait, Stowaway, RoguePlanet,
             SuperMigo, EldritchTome, GrowthSerum, Singularity, FusionReactor, SpaceElevator, Universe, Duoprism,
             Trisolaris, Quadruped, Pentagram, Hexafoil, DustCloud, LeftHand, RocketShip, Deimos, Mycelium, Teleporter,
             Gluttony, Solman, TrailPot, Pyramid, Saterpillar, RedValve, XenoSeed, DoomRitual, LabTube, Voracity,
             Pomegranate, KingMigo, FourDPrinter, Astroflora, TheWatcher, LongNose, Pawnmower, CompostBin, GoldenBell,
             VenusFlytrap, OrbitalLaser, Syzygy, Prospect, XMutation, Greenhouse, ThornCrest, DeusExMachina, Pitchfork,
             DeadRinger, Pincushion, TripleRainbow, Locked, Locked2, Locked3, Torpedo, Monocle, SkyArbiter, Bunker,
             WingsOfFury, Oozone, LeakyFaucet, SpikyGel, AcidTown, HydraHead, BoneEater, DreadKnot, Cavities,
             LoneDragon, RibCannon, PandoraBox, Protoship, Boombox, DysonSphere, JupiterBrain, Neuron, GreyMatter,
             TimeCapsule, ShyPluto, FishLegs, Whalefall, Shimmer, PiggyBank, Gemstone, Nessie, Grandmaster,
             Tableflipper, StoneChisel, Fortress, GreatWall, Wormfection, Bogland, Eclipse, Overseer, RedSpice,
             DarkMedal, BigBang, Guillotine, Leatherback, DarkTower, AngelFeather, HiddenPortal, RubyShard,
             WickedMirror, CuckooClock, Blossom, LoneStar, BarrenRock, Microbe, Shamby, SuperNova, GammaRay, Sunblock,
             Moonflower, ExoMagnet, Cyclotron, PermaLocked1, PermaLocked2, Hive, Apiary, RoyalJelly, FlowerPot,
             Hemophage, BloodClot, LizardTail, TwoWolves, MarkOfTheBeast, RageVirus, MeatStick, MassRelay, SugarCube,
             HotBuzz, Usurper, EnPassant, BlitzArmor, RatPoison, FlyingStinger, BigApple, Parasite, GalacticWeb,
             GoldenHalo, PowerPlant, Grimoire, WorldEater, ToyMaker, Ectoplasm, Income, Income2, Income3, LastTrain,
             Commonwealth, AsteroidBelt, StrangePortal, PhoenixAsh, ColdStar, TitanMigo, SupplyDrop, Egg, Bab,
             Decimator, ToxicPlume, Brinicles, BigFridge, FrostCubes, ReAnimator, RitualBlade, Firewall, PineHead,
             Phalanx, AlphaBot, BetaBot, OmegaBot, StasisCube, Quendulum, SunflowerDial, SteamPipe, BronzeWings,
             Lemonade, AshenArrow, FocusFuel, DirtySludge, Cantrip, SignMagick, Silverheart, PlanetX, SolarSail,
             Galactory, FullHouse, Roxy = 1000, Noel, Zeke, Min, Shun, Hali, Kaia, Max, Iris, Garu, Sura, Xenn, Bud,
             Tippy, ChainLightning, Overclock, TakeHeart, Devour, Tornado, RoboMin, FaeMajor = 2000, GaleaMajor,
             Volcanus, CapraMax, MigoMajor, PluribusMajor, IgnisMajor = 2007, QuadraMajor, InsectumMax, VindictusMax,
             StellaMax, EchoMax, TextumMajor, ArcusMajor, OrchidaeMax, BlobusMajor, DisruptusMajor, PerkLocked1,
             PerkLocked2, PerkLocked3, RespuoMax, HispidusMajor, JubatusMajor, LuminosMajor, Glacialis, Corvus, Aegis,
             Exodium, Tempus, Fortuna, Ruina, Magus, Nullus, PerkLocked1Alt, PerkLocked2Alt, Phantom = 3000,
             HarvestMoon, JackOLantern, Necrophone, ElixirOfSouls, Gravestones, HolySoda)

}  // namespace Trovane
