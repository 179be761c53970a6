/*
 * Describes one foot of the mass-spectrometer file as a packed structure whose fields stand at the
 * same bytes as in the file. Float channels come first, then a time stamp of six 16-bit values and
 * a reserved tail. A lone 16-bit marker among the channels moves the floats behind it off
 * four-byte boundaries, so the layout holds only with packing on. The checks at the end pin the
 * size and the offsets, and an edit that moves a field stops the build.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// One foot of the mass-spectrometer file (.fit): 622 bytes, little-endian, no padding, no file
// header. Record i holds the file's own start depth + i. The channels are stored as the mud-log
// importer or the WITS link delivers them (ratios and normalised values included); the comments
// give each channel's name in the text export or the importer. Offsets 4, 44, 178 and 482 to
// 506 carry no channel.
#pragma pack(push, 1)
struct FITRECORD {
    // In a file that starts at 5000 ft, record 120 holds 5120 and begins at byte 120 x 622 =
    // 74640. Whole feet are exact in a float up to 16777216, so such depths can be compared for
    // equality.
    float depth = 0;                      // feet, a whole number stored as a float
    // Holds bytes 4 to 7 so that normC1 stays at 8.
    float spare4 = 0;
    // Stored apart from c1 at byte 362. Nothing in the structure links the two, so changing one
    // leaves the other as it was.
    float normC1 = 0;                     // NORMC1
    float normC4 = 0;                     // NORMC4
    float normC7 = 0;                     // NORMC7
    // Not the same channel as benzeneToToluene at byte 202, which has an export name of its own.
    float normBenzeneToToluene = 0;       // NORM BEN/TOL
    float aromaticsToCyclohexane = 0;     // AROM/CHEX
    float benzeneToCyclohexane = 0;       // BEN/CHEX
    float normHelium = 0;                 // NORM_HE
    float normHydrogen = 0;               // NORM_H
    float normCo2 = 0;                    // NORM_CO2
    // Splits the normalised channels in two, so a loop over them from normHelium on would also
    // meet this unused float at byte 44.
    float spare44 = 0;
    float normBenzene = 0;                // NORM_BEN
    float normToluene = 0;                // NORM_TOL
    float normN2 = 0;                     // NORM_N2
    float normO2 = 0;                     // NORM_O2
    float normArgon = 0;                  // NORM_AR
    float xylene = 0;                     // XYL
    float hc = 0;                         // HC
    float permeabilityRatio = 0;          // PERM RATIO
    float go = 0;                         // GO
    float tl = 0;                         // TL
    // Separate from totalGas at byte 310; neither is derived from the other here.
    float percentGas = 0;                 // PERCENT GAS
    // Has its own place beside c4 at byte 374, and nc6 likewise beside c6 at 382. Choose by export
    // name.
    float nc4 = 0;                        // NC4
    float nc4ToC1 = 0;                    // NC4_C1
    float nc6 = 0;                        // NC6
    float cc6 = 0;                        // cC6 (cyclohexane)
    float mz34 = 0;                       // MZ34
    float atm = 0;                        // ATM
    float atmTotal = 0;                   // ATM_TOT
    float atmToNormTotal = 0;             // ATM/NORM_TOT
    float aceticAcid = 0;                 // ACETIC ACID
    // T_AROM, not to be mixed up with AROM, which is the field aromatics at byte 314.
    float totalAromatics = 0;             // T_AROM
    // One of several CO2 channels: co2PlusPlus and co2Calc2 follow it, co2 stands at byte 402 and
    // normCo2 at 40. Each is stored on its own.
    float co2Raw = 0;                     // CO2Raw
    float co2PlusPlus = 0;                // CO2++
    float co2Calc2 = 0;                   // CO2calc2
    float hcVsW = 0;                      // HCvsW
    float aromaticsToAlkanes = 0;         // Arom/Alk
    float aceticAcidToNc4 = 0;            // AA/nC4
    float heliumToC1 = 0;                 // He/C1
    float co2ToC1 = 0;                    // CO2/C1
    float n2ToAtm = 0;                    // N2/ATM
    float o2ToAtm = 0;                    // O2/ATM
    // Two bytes between four-byte neighbours. Widening it to four would move the fields behind it
    // and make the record 624 bytes long. Its default is 0, so code that creates a record has to
    // set 622 itself.
    uint16_t marker = 0;                  // 622 in every record the creators write; never tested
    // The first float off a four-byte boundary: 172 + 2 = 174. From here to nc5 the floats share
    // that shift, so copy their values instead of keeping float pointers or references to them.
    float argonToAtm = 0;                 // ARG/ATM
    // Unused, but needed to keep c3ToC1 at byte 182.
    float spare178 = 0;
    float c3ToC1 = 0;                     // C3/C1
    // The export numbers run one behind the carbon number below the line: PIX1 divides by C2 and
    // PIX4 by C5. The four stand four bytes apart, from 186 to 198.
    float pixlerC1ToC2 = 0;               // PIX1 C1/C2
    float pixlerC1ToC3 = 0;               // PIX2 C1/C3
    float pixlerC1ToC4 = 0;               // PIX3 C1/C4
    float pixlerC1ToC5 = 0;               // PIX4 C1/C5
    float benzeneToToluene = 0;           // BEN/TOL
    float sulphurHc = 0;                  // SUL_HC
    float c1ToThc = 0;                    // C1/THC
    float gasToLiquid = 0;                // G/L
    float benzeneToC1 = 0;                // BEN/C1
    float tolueneToNc7 = 0;               // TOL/NC7
    // This and the two fields after it hold finished values. Changing the gas channels of a record
    // does not bring them up to date.
    float wetnessCalc = 0;                // Wh_calc
    float balanceCalc = 0;                // Bh_calc
    float characterCalc = 0;              // Ch_calc
    float c3ToC2 = 0;                     // C3/C2
    // By its name the inverse of pixlerC1ToC5 at byte 198, yet stored separately, so code that
    // changes one must see to the other.
    float c5ToC1 = 0;                     // C5/C1
    float benzeneToCc6 = 0;               // Ben/cC6
    // The export name does not follow the pattern of its neighbour Ben/cC6, so a lookup by name
    // needs this exact text.
    float benzeneToNc6 = 0;               // B_DB_NC6
    float hc2ToHc1 = 0;                   // HC2/HC1
    float hc3ToHc1 = 0;                   // HC3/HC1
    float hc5ToHc3 = 0;                   // HC5/HC3
    float hc7ToHc3 = 0;                   // HC7/HC3
    float r0 = 0;                         // R0
    float r1 = 0;                         // R1
    float r2 = 0;                         // R2
    float r3 = 0;                         // R3
    float sol1 = 0;                       // SOL 1
    float sol2 = 0;                       // SOL 2
    float sol3 = 0;                       // SOL 3
    float aux1 = 0;                       // AUX 1
    float aux2 = 0;                       // AUX 2
    float isochemTest = 0;                // ISOCHEM TEST
    // WITSSAMPLE has a field of the same name at byte 12. The two layouts differ, so values pass
    // between them field by field and never as a block.
    float totalGas = 0;                   // TOT GAS
    float aromatics = 0;                  // AROM
    float naphthenes = 0;                 // NAP
    float paraffins = 0;                  // PARAFN
    float hydrogen = 0;                   // H
    float helium = 0;                     // HE
    float o2 = 0;                         // O2
    float argon = 0;                      // ARGON
    float h2o = 0;                        // H2O
    float air1 = 0;                       // AIR 1
    float air2 = 0;                       // AIR 2
    // Separate from c2 at byte 366, so a reader has to decide which of the two it wants.
    float c2Calc = 0;                     // C2calc
    float thc = 0;                        // THC
    // The first of ten channels in carbon order, four bytes apart. Number n stands at 362 + 4 x (n
    // - 1), which puts number 4 at 374 and number 10 at 398.
    float c1 = 0;                         // C1
    float c2 = 0;
    float c3 = 0;
    float c4 = 0;
    float c5 = 0;
    float c6 = 0;
    float c7 = 0;
    float c8 = 0;
    float c9 = 0;
    float c10 = 0;
    float co2 = 0;                        // Co2
    float n2 = 0;                         // N2
    float benzene = 0;                    // Ben
    float toluene = 0;                    // TOL
    // This series begins at 3, not 1, so number n stands at 418 + 4 x (n - 3): number 7 is at 434.
    float obmC3 = 0;                      // OBMC3 .. OBMC9: oil-based mud components
    float obmC4 = 0;
    float obmC5 = 0;
    float obmC6 = 0;
    float obmC7 = 0;
    float obmC8 = 0;
    float obmC9 = 0;
    float h2s = 0;                        // H2S
    float so = 0;                         // SO
    float so2 = 0;                        // SO2
    float cs2 = 0;                        // CS2
    // These five are not the custom channels of ext_channel::kCustomData, which stand in the
    // extended record.
    float custom1 = 0;                    // CUST
    float custom2 = 0;                    // CUST 2
    float custom3 = 0;                    // CUST 3
    float custom4 = 0;                    // CUST 4
    float custom5 = 0;                    // CUST 5
    // Seven floats take 28 bytes, 482 to 509, and keep cyclo4 at 510.
    float spare482[7] = {};
    // This series begins at 4: number n stands at 510 + 4 x (n - 4), so number 10 is at 534.
    float cyclo4 = 0;                     // CYC4 .. CYC10
    float cyclo5 = 0;
    float cyclo6 = 0;
    float cyclo7 = 0;
    float cyclo8 = 0;
    float cyclo9 = 0;
    float cyclo10 = 0;
    // The last channel, away from nc4 at byte 92 and nc6 at 100. It ends at 541, where the stamp
    // begins right after.
    float nc5 = 0;                        // NC5
    // Local time the per-foot writer of drilling mode stamped; the year has four digits.
    uint16_t stampDay = 0;
    // A record left at its defaults has month 0, which no date has. Test the month or the day to
    // see whether a stamp is there, not the hour, since 0 is also midnight.
    uint16_t stampMonth = 0;
    // WITSSAMPLE counts its years from 2000, so 2024 here is 24 there, and a copy between the two
    // must add or subtract 2000.
    uint16_t stampYear = 0;
    uint16_t stampHour = 0;
    uint16_t stampMinute = 0;
    // The six values keep the order of the extended record's time stamp, from day to second.
    uint16_t stampSecond = 0;
    // Pads the record to its full size: 554 + 68 = 622. A new field can take the first bytes of
    // this space if the array shrinks by as many.
    uint8_t reserved554[68] = {};
};
#pragma pack(pop)

// The file has no header, so record i begins at i x 622, and another size would misread existing
// files from the second record on.
static_assert(sizeof(FITRECORD) == 622);
// The checks follow the order of the fields, so after an edit the first one to fail points to the
// place where the layout began to shift.
static_assert(offsetof(FITRECORD, depth) == 0);
static_assert(offsetof(FITRECORD, spare4) == 4);
static_assert(offsetof(FITRECORD, normC1) == 8);
static_assert(offsetof(FITRECORD, normC4) == 12);
static_assert(offsetof(FITRECORD, normC7) == 16);
static_assert(offsetof(FITRECORD, normBenzeneToToluene) == 20);
static_assert(offsetof(FITRECORD, aromaticsToCyclohexane) == 24);
static_assert(offsetof(FITRECORD, benzeneToCyclohexane) == 28);
static_assert(offsetof(FITRECORD, normHelium) == 32);
static_assert(offsetof(FITRECORD, normHydrogen) == 36);
static_assert(offsetof(FITRECORD, normCo2) == 40);
static_assert(offsetof(FITRECORD, spare44) == 44);
static_assert(offsetof(FITRECORD, normBenzene) == 48);
static_assert(offsetof(FITRECORD, normToluene) == 52);
static_assert(offsetof(FITRECORD, normN2) == 56);
static_assert(offsetof(FITRECORD, normO2) == 60);
static_assert(offsetof(FITRECORD, normArgon) == 64);
static_assert(offsetof(FITRECORD, xylene) == 68);
static_assert(offsetof(FITRECORD, hc) == 72);
static_assert(offsetof(FITRECORD, permeabilityRatio) == 76);
static_assert(offsetof(FITRECORD, go) == 80);
static_assert(offsetof(FITRECORD, tl) == 84);
static_assert(offsetof(FITRECORD, percentGas) == 88);
static_assert(offsetof(FITRECORD, nc4) == 92);
static_assert(offsetof(FITRECORD, nc4ToC1) == 96);
static_assert(offsetof(FITRECORD, nc6) == 100);
static_assert(offsetof(FITRECORD, cc6) == 104);
static_assert(offsetof(FITRECORD, mz34) == 108);
static_assert(offsetof(FITRECORD, atm) == 112);
static_assert(offsetof(FITRECORD, atmTotal) == 116);
static_assert(offsetof(FITRECORD, atmToNormTotal) == 120);
static_assert(offsetof(FITRECORD, aceticAcid) == 124);
static_assert(offsetof(FITRECORD, totalAromatics) == 128);
static_assert(offsetof(FITRECORD, co2Raw) == 132);
static_assert(offsetof(FITRECORD, co2PlusPlus) == 136);
static_assert(offsetof(FITRECORD, co2Calc2) == 140);
static_assert(offsetof(FITRECORD, hcVsW) == 144);
static_assert(offsetof(FITRECORD, aromaticsToAlkanes) == 148);
static_assert(offsetof(FITRECORD, aceticAcidToNc4) == 152);
static_assert(offsetof(FITRECORD, heliumToC1) == 156);
static_assert(offsetof(FITRECORD, co2ToC1) == 160);
static_assert(offsetof(FITRECORD, n2ToAtm) == 164);
static_assert(offsetof(FITRECORD, o2ToAtm) == 168);
// The next field is expected at 174, not 176; this pair is the first to fail if packing is lost.
static_assert(offsetof(FITRECORD, marker) == 172);
static_assert(offsetof(FITRECORD, argonToAtm) == 174);
static_assert(offsetof(FITRECORD, spare178) == 178);
static_assert(offsetof(FITRECORD, c3ToC1) == 182);
static_assert(offsetof(FITRECORD, pixlerC1ToC2) == 186);
static_assert(offsetof(FITRECORD, pixlerC1ToC3) == 190);
static_assert(offsetof(FITRECORD, pixlerC1ToC4) == 194);
static_assert(offsetof(FITRECORD, pixlerC1ToC5) == 198);
static_assert(offsetof(FITRECORD, benzeneToToluene) == 202);
static_assert(offsetof(FITRECORD, sulphurHc) == 206);
static_assert(offsetof(FITRECORD, c1ToThc) == 210);
static_assert(offsetof(FITRECORD, gasToLiquid) == 214);
static_assert(offsetof(FITRECORD, benzeneToC1) == 218);
static_assert(offsetof(FITRECORD, tolueneToNc7) == 222);
static_assert(offsetof(FITRECORD, wetnessCalc) == 226);
static_assert(offsetof(FITRECORD, balanceCalc) == 230);
static_assert(offsetof(FITRECORD, characterCalc) == 234);
static_assert(offsetof(FITRECORD, c3ToC2) == 238);
static_assert(offsetof(FITRECORD, c5ToC1) == 242);
static_assert(offsetof(FITRECORD, benzeneToCc6) == 246);
static_assert(offsetof(FITRECORD, benzeneToNc6) == 250);
static_assert(offsetof(FITRECORD, hc2ToHc1) == 254);
static_assert(offsetof(FITRECORD, hc3ToHc1) == 258);
static_assert(offsetof(FITRECORD, hc5ToHc3) == 262);
static_assert(offsetof(FITRECORD, hc7ToHc3) == 266);
static_assert(offsetof(FITRECORD, r0) == 270);
static_assert(offsetof(FITRECORD, r1) == 274);
static_assert(offsetof(FITRECORD, r2) == 278);
static_assert(offsetof(FITRECORD, r3) == 282);
static_assert(offsetof(FITRECORD, sol1) == 286);
static_assert(offsetof(FITRECORD, sol2) == 290);
static_assert(offsetof(FITRECORD, sol3) == 294);
static_assert(offsetof(FITRECORD, aux1) == 298);
static_assert(offsetof(FITRECORD, aux2) == 302);
static_assert(offsetof(FITRECORD, isochemTest) == 306);
static_assert(offsetof(FITRECORD, totalGas) == 310);
static_assert(offsetof(FITRECORD, aromatics) == 314);
static_assert(offsetof(FITRECORD, naphthenes) == 318);
static_assert(offsetof(FITRECORD, paraffins) == 322);
static_assert(offsetof(FITRECORD, hydrogen) == 326);
static_assert(offsetof(FITRECORD, helium) == 330);
static_assert(offsetof(FITRECORD, o2) == 334);
static_assert(offsetof(FITRECORD, argon) == 338);
static_assert(offsetof(FITRECORD, h2o) == 342);
static_assert(offsetof(FITRECORD, air1) == 346);
static_assert(offsetof(FITRECORD, air2) == 350);
static_assert(offsetof(FITRECORD, c2Calc) == 354);
static_assert(offsetof(FITRECORD, thc) == 358);
static_assert(offsetof(FITRECORD, c1) == 362);
static_assert(offsetof(FITRECORD, c2) == 366);
static_assert(offsetof(FITRECORD, c3) == 370);
static_assert(offsetof(FITRECORD, c4) == 374);
static_assert(offsetof(FITRECORD, c5) == 378);
static_assert(offsetof(FITRECORD, c6) == 382);
static_assert(offsetof(FITRECORD, c7) == 386);
static_assert(offsetof(FITRECORD, c8) == 390);
static_assert(offsetof(FITRECORD, c9) == 394);
static_assert(offsetof(FITRECORD, c10) == 398);
static_assert(offsetof(FITRECORD, co2) == 402);
static_assert(offsetof(FITRECORD, n2) == 406);
static_assert(offsetof(FITRECORD, benzene) == 410);
static_assert(offsetof(FITRECORD, toluene) == 414);
static_assert(offsetof(FITRECORD, obmC3) == 418);
static_assert(offsetof(FITRECORD, obmC4) == 422);
static_assert(offsetof(FITRECORD, obmC5) == 426);
static_assert(offsetof(FITRECORD, obmC6) == 430);
static_assert(offsetof(FITRECORD, obmC7) == 434);
static_assert(offsetof(FITRECORD, obmC8) == 438);
static_assert(offsetof(FITRECORD, obmC9) == 442);
static_assert(offsetof(FITRECORD, h2s) == 446);
static_assert(offsetof(FITRECORD, so) == 450);
static_assert(offsetof(FITRECORD, so2) == 454);
static_assert(offsetof(FITRECORD, cs2) == 458);
static_assert(offsetof(FITRECORD, custom1) == 462);
static_assert(offsetof(FITRECORD, custom2) == 466);
static_assert(offsetof(FITRECORD, custom3) == 470);
static_assert(offsetof(FITRECORD, custom4) == 474);
static_assert(offsetof(FITRECORD, custom5) == 478);
// The array counts as one field here, so its length is checked only through cyclo4 at 482 + 28 =
// 510.
static_assert(offsetof(FITRECORD, spare482) == 482);
static_assert(offsetof(FITRECORD, cyclo4) == 510);
static_assert(offsetof(FITRECORD, cyclo5) == 514);
static_assert(offsetof(FITRECORD, cyclo6) == 518);
static_assert(offsetof(FITRECORD, cyclo7) == 522);
static_assert(offsetof(FITRECORD, cyclo8) == 526);
static_assert(offsetof(FITRECORD, cyclo9) == 530);
static_assert(offsetof(FITRECORD, cyclo10) == 534);
static_assert(offsetof(FITRECORD, nc5) == 538);
static_assert(offsetof(FITRECORD, stampDay) == 542);
static_assert(offsetof(FITRECORD, stampMonth) == 544);
static_assert(offsetof(FITRECORD, stampYear) == 546);
static_assert(offsetof(FITRECORD, stampHour) == 548);
static_assert(offsetof(FITRECORD, stampMinute) == 550);
static_assert(offsetof(FITRECORD, stampSecond) == 552);
// Together with the size check this fixes the length of the tail at 622 - 554 = 68 bytes.
static_assert(offsetof(FITRECORD, reserved554) == 554);
