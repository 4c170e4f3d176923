-- Our view for the conference DANFE's header band (one row per note).
CREATE VIEW kaldo_nfe.vw_nfe2_danfe AS
  SELECT nf.id_nota_fiscal AS id_nota,
         COALESCE(e.fone, e.telefone) AS fone_emit,
         e.cep AS cep_emit,
         trim(e.endereco) AS logradouro_emit,
         trim(e.numero) AS numero_emit,
         trim(e.bairro) AS bairro_emit,
         COALESCE(NULLIF(trim(e.nome_fantasia), ''), trim(e.razao_social)) AS fantasia_emit,
         kaldo.so_numero(COALESCE(te.cpf_cnpj, t.cgc, t.cnpj)) AS cpf_cnpj_trans,
         trim(COALESCE(d.endereco, c.endereco)) AS logradouro_dest,
         -- 0 cash (no instalment, or one due on the issue date), 1 instalments
         CASE WHEN NOT EXISTS (SELECT 1 FROM kaldo_nfe.nota_fiscal_duplicata x WHERE x.id_nota_fiscal = nf.id_nota_fiscal
                                  AND x.vencimento::date > nf.data_emissao::date) THEN 0 ELSE 1 END AS forma_pagamento,
         COALESCE(d.inscricao_estadual, c.inscricao_estadual) AS inscricao_estadual_dest,
         CAST(NULL AS varchar(20)) AS iest,
         c.cep AS cep_dest,
         COALESCE(c.fone, c.telefone) AS telefone_dest,
         nf.valor_base_icms AS base_calculo_icms,
         nf.valor_base_st AS base_calculo_icms_st,
         nf.valor_st AS valor_icms_st,
         nf.valor_produtos AS total_produtos,
         nf.valor_outras AS despesas_acessorias,
         trim(COALESCE(te.razao_social, t.razao_social)) AS xnome_trans,
         upper(translate(nf.placa_veiculo, '- .', '')) AS placa,
         trim(COALESCE(te.endereco, t.endereco)) AS xender_trans,
         trim(COALESCE(te.cidade, t.cidade)) AS xmun_trans,
         COALESCE(te.uf, t.uf) AS uf,
         COALESCE(te.inscricao_estadual, t.inscricao_estadual) AS ie_trans,
         trim(ns.especie_volumes) AS especie_volumes,
         trim(ns.marca) AS marca,
         trim(ns.observacoes) AS informacoes_adicionais_fisco
    FROM kaldo_nfe.nota_fiscal nf
    LEFT JOIN kaldo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
    LEFT JOIN kaldo_ven.entidade d ON d.id_entidade = nf.id_entidade_dest
    LEFT JOIN LATERAL (SELECT * FROM kaldo_fin.cliente c0 WHERE c0.id_entidade = nf.id_entidade_dest
                        ORDER BY c0.codigo_cliente LIMIT 1) c ON true
    LEFT JOIN kaldo_ven.transportadora t ON t.sequencial_transportadora = nf.sequencial_transportadora
    LEFT JOIN kaldo_ven.entidade te ON te.id_entidade = t.id_entidade
    LEFT JOIN LATERAL (SELECT * FROM kaldo_mat.nota_saida n0 WHERE n0.id_nota_fiscal = nf.id_nota_fiscal
                        ORDER BY n0.sequencial_nota_saida LIMIT 1) ns ON true;
