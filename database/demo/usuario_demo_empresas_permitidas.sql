-- The demo user's rights over the companies: kaldo_demo (the role tools/run
-- logs in with) may see every demo company, so the invoicing screen's company
-- list, the duplicata print and every other per-company list show them all.
-- Last, so it covers every company the files above create.
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', e.codigo_empresa
  FROM kaldo_fis.empresa e
 WHERE NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados p
                    WHERE p.usuario = 'KALDO_DEMO' AND p.codigo_empresa = e.codigo_empresa)
 ORDER BY e.codigo_empresa;
