-- KALDO_NFE.PKG_NOTA_FISCAL: what the centre reads of it.
CREATE SCHEMA IF NOT EXISTS kaldo_nfe_pkg_nota_fiscal;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;

-- The typeable line of the first boleto of the note's outgoing note; null
-- when it has none. A title's line is that of its stored boleto
-- (LINHA_DIGITAVEL_BOLETO, written with the boleto row), else its own.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.linha_digitavel_nota(p_id_nota_fiscal numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(t.linha_digitavel_boleto, ''), t.linha_digitavel)
    FROM kaldo_mat.nota_saida ns
    JOIN kaldo_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
    JOIN kaldo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE ns.id_nota_fiscal = p_id_nota_fiscal
     AND COALESCE(NULLIF(t.linha_digitavel_boleto, ''), t.linha_digitavel) IS NOT NULL
   ORDER BY t.sequencial_titulo_receber
   LIMIT 1
$$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;
