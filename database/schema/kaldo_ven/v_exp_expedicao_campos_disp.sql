-- The fields a layout may use: each column of the expedition data, its title
-- in the file (DESCRICAO; the writers read the kind from it: "Texto Fixo...",
-- "Data...", "Zeros...", "...HORA...") and whether its format may be edited.
CREATE VIEW kaldo_ven.v_exp_expedicao_campos_disp AS
SELECT v.campo::varchar(60) AS campo, v.descricao::varchar(100) AS descricao, v.permite_edicao::numeric(1) AS permite_edicao
  FROM (VALUES ('NUMERO_NOTA', 'Numero Nota', 1),
               ('SERIE', 'Serie', 0),
               ('CHAVE_ACESSO', 'Chave Acesso', 0),
               ('DATA_EMISSAO', 'Data Emissao', 1),
               ('HORA_EMISSAO', 'Hora Emissao', 1),
               ('CNPJ_DEST', 'CNPJ Destinatario', 1),
               ('NOME_DEST', 'Nome Destinatario', 1),
               ('CODIGO_PRODUTO', 'Codigo Produto', 1),
               ('DESCRICAO_PRODUTO', 'Descricao Produto', 1),
               ('LOTE', 'Lote', 1),
               ('CODIGO_BARRAS', 'Codigo Barras Caixa', 1),
               ('DATA_VALIDADE', 'Data Validade', 1),
               ('PESO_LIQUIDO', 'Peso Liquido', 1),
               ('PESO_BRUTO', 'Peso Bruto', 1),
               ('QUANTIDADE', 'Quantidade', 1),
               ('TEXTO_FIXO_1', 'Texto Fixo 1', 1),
               ('TEXTO_FIXO_2', 'Texto Fixo 2', 1),
               ('ZEROS', 'Zeros', 1)) AS v (campo, descricao, permite_edicao);
