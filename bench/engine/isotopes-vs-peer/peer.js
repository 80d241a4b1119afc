'use strict';
// The peer's side of compare.sh: times the npm package isotopic-distribution on the benchmark's
// formulas, makes formulas for the differential run, and compares the peer's peaks with ours.
//
// Settings that make the peer compute what Tessaro computes:
// - unit resolution: fwhm 0.5 Da joins the lines of each nominal mass (adjacent nominal masses lie
//   about 1 Da apart, the lines of one nominal mass within a few hundredths of a dalton) into one
//   at their intensity-weighted mean mass, which is Tessaro's merged peak;
// - fine structure: fwhm 1e-6 Da, Tessaro's merge tolerance, and maxLines raised from 5000 so
//   that the peer's cap on lines per product drops nothing that Tessaro keeps;
// - threshold 1e-4 (a share of the largest peak) is Tessaro's default of 0.01 %;
// - minY stays at its default (products below a probability of 1e-8 are dropped), near
//   Tessaro's pruning below 1e-6 of the largest term.
// Both use the same abundances (IUPAC's, as NIST lists them); the peer's masses (through
// chemical-elements) come from an evaluation older than Tessaro's AME2020, up to 3e-5 u apart per
// atom (Pd-102, Pt-190; La-139 7e-6 u), which shows in heavy formulas' mass differences.
// Two more differences remain. The peer squares a count of exactly 2 without the options, so
// its fine structure joins lines within its default 0.01 Da there (O2's 17O17O and 16O18O, Si2's
// 29Si29Si and 28Si30Si, 0.002 to 0.004 Da apart): formulas with such a count differ. And its
// minY is a probability, not a share of the largest line, so on wide patterns its 0.01 % peaks
// lose a little more than Tessaro's (minY 1e-12 brings them within 1e-8 Da of Tessaro's).
//
//   node peer.js time BENCH.json          both times per formula and their ratio
//   node peer.js generate N [fine]        N formulas, one a line (fine: light elements only)
//   node peer.js compare FORMULAS OURS.tsv [fine]

const fs = require('fs');
const { IsotopicDistribution } = require('isotopic-distribution');

const UNIT = { fwhm: 0.5, threshold: 1e-4 };
const FINE = { fwhm: 1e-6, threshold: 1e-4, maxLines: 1000000 };

// The peer reads "A.5B" as two separate molecules; Tessaro's hydrate point is a multiplied group.
function peerFormula(formula) {
  return formula
    .split('.')
    .map((part, i) => {
      if (i === 0) return part;
      const m = /^(\d*)(.*)$/.exec(part);
      return `(${m[2]})${m[1] || 1}`;
    })
    .join('');
}

function peerPeaks(formula, options) {
  return new IsotopicDistribution(peerFormula(formula), options)
    .getPeaks()
    .map((p) => ({ mass: p.x, intensity: p.y }))
    .sort((a, b) => a.mass - b.mass);
}

// Mean time of one call in nanoseconds, after a warm-up, over at least half a second.
function timePeer(formula, options) {
  for (let i = 0; i < 3; i++) peerPeaks(formula, options);
  let n = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 500000000n || n < 5) {
    peerPeaks(formula, options);
    n++;
    elapsed = process.hrtime.bigint() - start;
  }
  return Number(elapsed) / n;
}

function time(benchFile) {
  const bench = JSON.parse(fs.readFileSync(benchFile, 'utf8'));
  const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };
  console.log('case\tformula\tours µs\tpeer µs\tpeer / ours');
  for (const b of bench.benchmarks) {
    const fine = b.name.endsWith('_fine');
    const ours = b.real_time * scale[b.time_unit];
    const peer = timePeer(b.label, fine ? FINE : UNIT);
    console.log(
      `${b.name}\t${b.label}\t${(ours / 1e3).toFixed(2)}\t${(peer / 1e3).toFixed(2)}\t${(peer / ours).toFixed(1)}`,
    );
  }
}

// A linear congruential sequence (the constants of C's classic rand), so that every run compares
// the same formulas; its upper 24 bits give a number in [0, 1).
function uniformFrom(start) {
  let state = start >>> 0;
  return () => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return (state >>> 8) / 16777216;
  };
}

const LIGHT = ['N', 'O', 'S', 'P', 'F', 'Cl', 'Br', 'I', 'Si', 'Na', 'K', 'B', 'Li'];
const ALL = (
  'He Li Be B N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br ' +
  'Kr Rb Sr Y Zr Nb Mo Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Sm Eu Gd Tb Dy Ho Er ' +
  'Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Th Pa U'
).split(' ');

function generate(n, fine) {
  const next = uniformFrom(20261213);
  const pick = (list) => list[Math.floor(next() * list.length)];
  const count = (max) => 1 + Math.floor(next() * max);
  // Each formula once: the comparison gathers our peaks by formula.
  const formulas = new Set();
  while (formulas.size < n) {
    // Mostly organic: carbon and hydrogen, then a few other elements with small counts.
    const parts = new Map();
    if (next() < 0.9) parts.set('C', count(fine ? 60 : 250));
    if (next() < 0.9) parts.set('H', count(fine ? 100 : 400));
    const others = Math.floor(next() * (fine ? 3 : 4));
    for (let k = 0; k < others; k++) {
      const symbol = pick(fine ? LIGHT : ALL);
      parts.set(symbol, count(['O', 'N'].includes(symbol) ? (fine ? 15 : 60) : fine ? 3 : 8));
    }
    if (parts.size === 0) parts.set(pick(ALL), count(10));
    formulas.add([...parts].map(([s, c]) => `${s}${c}`).join(''));
  }
  console.log([...formulas].join('\n'));
}

function compare(formulaFile, oursFile, fine) {
  const ours = new Map();
  for (const line of fs.readFileSync(oursFile, 'utf8').trim().split('\n')) {
    const [formula, mass, intensity] = line.split('\t');
    if (!ours.has(formula)) ours.set(formula, []);
    if (mass !== '-') ours.get(formula).push({ mass: Number(mass), intensity: Number(intensity) });
  }
  const formulas = fs.readFileSync(formulaFile, 'utf8').trim().split('\n');
  let agree = 0;
  let peaks = 0;
  let borderline = 0;
  let maxMass = 0;
  let maxIntensity = 0;
  let worstMass = '';
  const mismatches = [];
  for (const formula of formulas) {
    const a = ours.get(formula) || [];
    const b = peerPeaks(formula, fine ? FINE : UNIT);
    const faults = [];
    let i = 0;
    let j = 0;
    // Walk both mass-ordered lists; a peak without a partner within 1e-4 Da is a fault unless it
    // lies at the threshold itself, where rounding alone decides whether it is kept.
    while (i < a.length || j < b.length) {
      if (i < a.length && j < b.length && Math.abs(a[i].mass - b[j].mass) <= 1e-4) {
        const dm = Math.abs(a[i].mass - b[j].mass);
        const di = Math.abs(a[i].intensity - b[j].intensity);
        if (dm > maxMass) worstMass = `${formula} at ${a[i].mass.toFixed(5)}`;
        maxMass = Math.max(maxMass, dm);
        maxIntensity = Math.max(maxIntensity, di);
        if (di > 0.1) faults.push(`${a[i].mass.toFixed(5)}: ${a[i].intensity} vs ${b[j].intensity}`);
        peaks++;
        i++;
        j++;
      } else if (j >= b.length || (i < a.length && a[i].mass < b[j].mass)) {
        if (a[i].intensity < 0.0101) borderline++;
        else faults.push(`ours only ${a[i].mass.toFixed(5)} ${a[i].intensity}`);
        i++;
      } else {
        if (b[j].intensity < 0.0101) borderline++;
        else faults.push(`peer only ${b[j].mass.toFixed(5)} ${b[j].intensity}`);
        j++;
      }
    }
    if (faults.length === 0) agree++;
    else mismatches.push(`${formula}: ${faults.slice(0, 3).join('; ')}`);
  }
  console.log(
    `${fine ? 'fine structure' : 'unit resolution'}: ${formulas.length} formulas, ` +
      `${agree} agree, ${mismatches.length} differ; ${peaks} peaks matched, ` +
      `largest differences ${maxMass.toExponential(2)} Da (${worstMass}) and ` +
      `${maxIntensity.toFixed(4)} points; ` +
      `${borderline} unmatched peaks at the threshold`,
  );
  for (const m of mismatches.slice(0, 10)) console.log(`  ${m}`);
}

const [command, ...args] = process.argv.slice(2);
if (command === 'time') time(args[0]);
else if (command === 'generate') generate(Number(args[0]), args[1] === 'fine');
else if (command === 'compare') compare(args[0], args[1], args[2] === 'fine');
else {
  console.error('usage: peer.js time BENCH.json | generate N [fine] | compare FORMULAS OURS.tsv [fine]');
  process.exit(2);
}
