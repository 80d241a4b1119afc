'use strict';
// The peer's side of compare.sh: the molar masses of the benchmark's common formulas by the npm
// package mf-parser, timed in node, beside Tessaro's time per formula from bench_engine's JSON.
//
// mf-parser writes some formulas its own way: it takes only round brackets, and reads "A.5B" as
// two molecules and a space as a separator, so the hydrates and complexes are given to it with
// brackets. A decimal count it reads with a point. Its masses come from newer atomic weights than
// the classic table, so they agree with ours only to about 0.05 g/mol, which is checked.
//
//   node peer.js BENCH.json

const fs = require('fs');
const { MF } = require('mf-parser');

// Each common formula of bench_engine.cpp, as Tessaro reads it and as mf-parser reads the same
// substance, with the molar mass by the classic table to check that both computed the same thing.
const FORMULAS = [
  ['H2O', 'H2O'],
  ['NaCl', 'NaCl'],
  ['CuSO4.5H2O', 'CuSO4(H2O)5'],
  ['Ca(OH)2', 'Ca(OH)2'],
  ['K4[Fe(CN)6]', 'K4(Fe(CN)6)'],
  ['Fe2(SO4)3', 'Fe2(SO4)3'],
  ['C6H12O6', 'C6H12O6'],
  ['2H2O.NaCl', '(H2O)2NaCl'],
  ['H2,5O', 'H2.5O'],
  ['CuSO4 5H2O', 'CuSO4(H2O)5'],
];

const peerMass = (formula) => new MF(formula).getInfo().mass;

// Mean time of one formula in nanoseconds, cycling through all of them as bench_engine does,
// after a warm-up, over at least a second.
function timePeer() {
  let sink = 0;
  for (let i = 0; i < 20000; i++) sink += peerMass(FORMULAS[i % FORMULAS.length][1]);
  let n = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 1000000000n) {
    for (let k = 0; k < 1000; k++, n++) sink += peerMass(FORMULAS[n % FORMULAS.length][1]);
    elapsed = process.hrtime.bigint() - start;
  }
  if (!(sink > 0)) throw new Error('no masses');
  return Number(elapsed) / n;
}

const bench = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const ours = bench.benchmarks.find((b) => b.name === 'BM_CommonFormula_median' ||
                                         b.name === 'BM_CommonFormula');
const oursNs = ours.cpu_time;
const massesFile = process.argv[3];
if (massesFile) {
  const masses = fs.readFileSync(massesFile, 'utf8').trim().split('\n');
  FORMULAS.forEach(([tessaro, peer], i) => {
    const difference = Math.abs(Number(masses[i].replace(',', '.')) - peerMass(peer));
    if (!(difference < 0.05))
      console.log(`${tessaro}: masses differ by ${difference.toFixed(4)} g/mol`);
  });
}
const peerNs = timePeer();
console.log(`common formulas: Tessaro ${oursNs.toFixed(1)} ns, mf-parser ${peerNs.toFixed(0)} ns ` +
            `per formula, ${(peerNs / oursNs).toFixed(0)}x`);
